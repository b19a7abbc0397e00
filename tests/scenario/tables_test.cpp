/*
 * Opens the speed table and the ratio chart from the menu and compares the finished screen, row by
 * row, with expected text. A case goes through ShowTable, which leaves the table standing, and
 * then ExpectTable, which checks the table, the rows below it, the panel above it, the cursor and
 * the setup. Later tests reuse the first case of each list as a known good picture, to show which
 * inputs matter, when nothing is drawn, and that a key ends a table without reaching the menu.
 */
#include <string>
#include <vector>

#include "harness.h"

namespace {

// One table on one screen. The two lists differ only in their key, 7 for the speed table and 8 for
// the ratio chart, so both can share the same checks. The expected text is the screen after the
// prompt has been printed, not the stream of printed lines, so wrapping, scrolling and
// overprinting are part of it.
struct TableCase {
  const char* name;
  const char* key;
  // Ratio and rollout are left out and so are zero. The tables don't depend on them: in the case
  // "ratio rounded once" the panel says GEAR RATIO = 0.00 while the chart below it still shows
  // 7.29 for 70 driven teeth on a driver of 9.6.
  KartSetup setup;
  // Screen row of rows[0], counted from 1. It is 8 where the table starts below the seven rows of
  // banner and status. It is 1 where the upper rows are spelled out too: when they have scrolled
  // away, when no unit system is set and the table moves up, or when the case wants the panel in
  // view.
  int firstRow;
  // Entries are screen rows, so one row of the table can take two. The screen is 80 columns wide
  // and a number may break anywhere: for 76 teeth in "widened cells scroll" the percent sign of
  // %10157 lands in column 80 and its digits open the next row. A blank cell leaves nothing at the
  // end of a row, which is why the case without a tire shows only the teeth.
  std::vector<std::string> rows;  // trailing blanks dropped
  // Must agree with rows: it shifts the comparison of the panel above the table. In "halves up"
  // four chart rows wrap, the screen moves up by 1, and the title stands on row 9 instead of row
  // 10.
  int scrolled = 0;               // rows the screen moved up while the table was printed
};

// The expected rows were worked out apart from the program: exact rational arithmetic rounded to
// a 64-bit significand after every operation and to single precision on storing, the numeric
// templates and the wrapping and scrolling of the screen applied by hand-written rules.
const TableCase kTables[] = {
    {"imperial worked example",
     "7",
     KartSetup{Units::Imperial, 48, 12000, 33.5f, 10, 80},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, mph",
         "        30    32    34    36    38    40    42    44    46    48    50    52",
         "  76    718   766   814   862   910   958  1006  1054  1102  1149  1197  1245",
         "  77    728   776   825   873   922   970  1019  1067  1116  1165  1213  1262",
         "  78    737   786   835   885   934   983  1032  1081  1131  1180  1229  1278",
         "  79    747   796   846   896   946   996  1045  1095  1145  1195  1245  1294",
         "  80    756   806   857   907   958  1008  1059  1109  1160  1210  1260  1311",
         "  81    765   817   868   919   970  1021  1072  1123  1174  1225  1276  1327",
         "  82    775   827   878   930   982  1033  1085  1137  1189  1240  1292  1344",
         "  83    784   837   889   941   994  1046  1098  1151  1203  1255  1308  1360",
         "  84    794   847   900   953  1006  1059  1112  1165  1218  1270  1323  1376",
         "",
         "                      Press any key to continue",
     }},
    {"metric worked example",
     "7",
     KartSetup{Units::Metric, 77, 12000, 860, 10, 80},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, kph",
         "        50    53    56    59    62    65    68    71    74    77    80    83",
         "  76    736   780   824   868   913   957  1001  1045  1089  1134  1178  1222",
         "  77    746   790   835   880   925   969  1014  1059  1104  1149  1193  1238",
         "  78    755   801   846   891   937   982  1027  1073  1118  1163  1209  1254",
         "  79    765   811   857   903   949   995  1041  1087  1132  1178  1224  1270",
         "  80    775   821   868   914   961  1007  1054  1100  1147  1193  1240  1286",
         "  81    784   831   879   926   973  1020  1067  1114  1161  1208  1255  1302",
         "  82    794   842   889   937   985  1032  1080  1128  1175  1223  1271  1318",
         "  83    804   852   900   949   997  1045  1093  1142  1190  1238  1286  1335",
         "  84    813   862   911   960  1009  1058  1106  1155  1204  1253  1302  1351",
         "",
         "                      Press any key to continue",
     }},
    {"driven not given",
     "7",
     KartSetup{Units::Imperial, 48, 12000, 33.5f, 10, 0},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, mph",
         "        30    32    34    36    38    40    42    44    46    48    50    52",
         "  -4    -38   -41   -43   -46   -48   -51   -53   -56   -59   -61   -64   -66",
         "  -3    -29   -31   -33   -35   -36   -38   -40   -42   -44   -46   -48   -50",
         "  -2    -19   -21   -22   -23   -24   -26   -27   -28   -30   -31   -32   -33",
         "  -1    -10   -11   -11   -12   -12   -13   -14   -14   -15   -16   -16   -17",
         "   0      0     0     0     0     0     0     0     0     0     0     0     0",
         "   1      9    10    10    11    11    12    13    13    14    15    15    16",
         "   2     18    20    21    22    23    25    26    27    29    30    31    32",
         "   3     28    30    32    34    35    37    39    41    43    45    47    49",
         "   4     37    40    42    45    47    50    52    55    58    60    63    65",
         "",
         "                      Press any key to continue",
     }},
    {"top speed not given",
     "7",
     KartSetup{Units::Metric, 0, 12000, 860, 10, 80},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, kph",
         "       -27   -24   -21   -18   -15   -12    -9    -6    -3     0     3     6",
         "  76   -398  -354  -310  -266  -221  -177  -133   -89   -45     0    44    88",
         "  77   -403  -359  -314  -269  -224  -180  -135   -90   -45     0    44    89",
         "  78   -409  -363  -318  -273  -227  -182  -137   -91   -46     0    45    90",
         "  79   -414  -368  -322  -276  -230  -184  -138   -92   -46     0    45    91",
         "  80   -419  -373  -326  -280  -233  -187  -140   -94   -47     0    46    93",
         "  81   -424  -377  -330  -283  -236  -189  -142   -95   -48     0    47    94",
         "  82   -430  -382  -334  -287  -239  -191  -144   -96   -48     0    47    95",
         "  83   -435  -387  -338  -290  -242  -194  -145   -97   -49     0    48    96",
         "  84   -440  -391  -342  -294  -245  -196  -147   -98   -49     0    48    97",
         "",
         "                      Press any key to continue",
     }},
    {"eight rows",
     "7",
     KartSetup{Units::Imperial, 48, 12000, 33.5f, 10, 0.14f},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, mph",
         "        30    32    34    36    38    40    42    44    46    48    50    52",
         "  -4    -37   -39   -42   -44   -47   -49   -52   -54   -56   -59   -61   -64",
         "  -3    -28   -29   -31   -33   -35   -37   -38   -40   -42   -44   -46   -47",
         "  -2    -18   -19   -20   -22   -23   -24   -25   -26   -27   -29   -30   -31",
         "  -1     -9    -9   -10   -10   -11   -11   -12   -12   -13   -14   -14   -15",
         "   0      1     1     1     1     1     1     1     1     2     2     2     2",
         "   1     10    11    12    12    13    14    15    15    16    17    17    18",
         "   2     20    21    22    24    25    26    28    29    31    32    33    35",
         "   3     29    31    33    35    37    39    41    43    45    47    49    51",
         "",
         "",
         "                      Press any key to continue",
     }},
    {"widened cells scroll",
     "7",
     KartSetup{Units::Imperial, 420, 12000, 33.5f, 10, 80},
     1,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, mph",
         "       402   404   406   408   410   412   414   416   418   420   422   424",
         "  76   9630  9678  9726  9774  9822  9870  9918  9966  %10014  %10061  %10109  %",
         "10157",
         "  77   9757  9805  9854  9903  9951  %10000  %10048  %10097  %10145  %10194  %10",
         "242  %10291",
         "  78   9884  9933  9982  %10031  %10080  %10130  %10179  %10228  %10277  %10326",
         " %10375  %10425",
         "  79   %10010  %10060  %10110  %10160  %10210  %10259  %10309  %10359  %10409  %",
         "10459  %10508  %10558",
         "  80   %10137  %10188  %10238  %10288  %10339  %10389  %10440  %10490  %10541  %",
         "10591  %10641  %10692",
         "  81   %10264  %10315  %10366  %10417  %10468  %10519  %10570  %10621  %10672  %",
         "10723  %10774  %10826",
         "  82   %10391  %10442  %10494  %10546  %10597  %10649  %10701  %10752  %10804  %",
         "10856  %10908  %10959",
         "  83   %10517  %10570  %10622  %10674  %10727  %10779  %10831  %10884  %10936  %",
         "10988  %11041  %11093",
         "  84   %10644  %10697  %10750  %10803  %10856  %10909  %10962  %11015  %11068  %",
         "11121  %11174  %11227 Press any key to continue",
         "",
         "",
     },
     7},
    {"no tire",
     "7",
     KartSetup{Units::Imperial, 48, 12000, 0, 10, 80},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, mph",
         "        30    32    34    36    38    40    42    44    46    48    50    52",
         "  76",
         "  77",
         "  78",
         "  79",
         "  80",
         "  81",
         "  82",
         "  83",
         "  84",
         "",
         "                      Press any key to continue",
     }},
    {"no driver",
     "7",
     KartSetup{Units::Metric, 77, 12000, 860, 0, 80},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, kph",
         "        50    53    56    59    62    65    68    71    74    77    80    83",
         "  76",
         "  77",
         "  78",
         "  79",
         "  80",
         "  81",
         "  82",
         "  83",
         "  84",
         "",
         "                      Press any key to continue",
     }},
    {"driven 2^24",
     "7",
     KartSetup{Units::Imperial, 48, 12000, 1e9f, 1000, 16777216},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, mph",
         "        30    32    34    36    38    40    42    44    46    48    50    52",
         " % 17E+06      0     0     0     0     0     0     0     0     0     0     0",
         " 0",
         " % 17E+06      0     0     0     0     0     0     0     0     0     0     0",
         " 0",
         " % 17E+06      0     0     0     0     0     0     0     0     0     0     0",
         " 0",
         " % 17E+06      0     0     0     0     0     0     0     0     0     0     0",
         " 0",
         " % 17E+06      0     0     0     0     0     0     0     0     0     0     0",
         " 0",
         "                      Press any key to continue",
     }},
    {"driven 1e30",
     "7",
     KartSetup{Units::Imperial, 48, 12000, 1e20f, 1e20f, 1e30f},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, mph",
         "        30    32    34    36    38    40    42    44    46    48    50    52",
         " % 10E+29      0     0     0     0     0     0     0     0     0     0     0",
         " 0",
         "",
         "",
         "",
         "",
         "",
         "",
         "",
         "",
         "                      Press any key to continue",
     }},
    // 50 mph on 79 teeth is just below 17380 rev/min, stored as 17380: 1738 tens, not 1737.
    {"cell stored before the tens",
     "7",
     KartSetup{Units::Imperial, 48, 12000, 20, 12, 80},
     8,
     {
         "",
         "      Engine speed displayed is RPM times ten",
         "",
         " GEAR                     TOP SPEED, mph",
         "        30    32    34    36    38    40    42    44    46    48    50    52",
         "  76   1003  1070  1136  1203  1270  1337  1404  1471  1538  1605  1672  1738",
         "  77   1016  1084  1151  1219  1287  1355  1422  1490  1558  1626  1694  1761",
         "  78   1029  1098  1166  1235  1304  1372  1441  1510  1578  1647  1716  1784",
         "  79   1042  1112  1181  1251  1320  1390  1459  1529  1598  1668  1738  1807",
         "  80   1056  1126  1196  1267  1337  1408  1478  1548  1619  1689  1760  1830",
         "  81   1069  1140  1211  1283  1354  1425  1496  1568  1639  1710  1782  1853",
         "  82   1082  1154  1226  1298  1371  1443  1515  1587  1659  1731  1804  1876",
         "  83   1095  1168  1241  1314  1387  1460  1533  1606  1679  1752  1826  1899",
         "  84   1108  1182  1256  1330  1404  1478  1552  1626  1700  1774  1848  1921",
         "",
         "                      Press any key to continue",
     }},
};

// The chart has twelve columns from 5 driven teeth below the setup to 6 above, and rows from 3
// driver teeth below to 3 above: 10 and 80 give 7 to 13 and 75 to 86. A cell is driven over driver
// at two decimals, halves going upward: 75 / 8 = 9.375 shows as 9.38, but -1 / 8 = -0.125 shows as
// -.12. A cell has four places, so -.20 drops its zero to fit, while 10.00 and -1.00 are widened
// with a percent sign.
const TableCase kCharts[] = {
    {"worked example",
     "8",
     KartSetup{Units::Imperial, 48, 12000, 33.5f, 10, 80},
     8,
     {
         "",
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "        75    76    77    78    79    80    81    82    83    84    85    86",
         "   7   %10.71  %10.86  %11.00  %11.14  %11.29  %11.43  %11.57  %11.71  %11.86  %",
         "12.00  %12.14  %12.29",
         "   8   9.38  9.50  9.63  9.75  9.88  %10.00  %10.13  %10.25  %10.38  %10.50  %10",
         ".63  %10.75",
         "   9   8.33  8.44  8.56  8.67  8.78  8.89  9.00  9.11  9.22  9.33  9.44  9.56",
         "  10   7.50  7.60  7.70  7.80  7.90  8.00  8.10  8.20  8.30  8.40  8.50  8.60",
         "  11   6.82  6.91  7.00  7.09  7.18  7.27  7.36  7.45  7.55  7.64  7.73  7.82",
         "  12   6.25  6.33  6.42  6.50  6.58  6.67  6.75  6.83  6.92  7.00  7.08  7.17",
         "  13   5.77  5.85  5.92  6.00  6.08  6.15  6.23  6.31  6.38  6.46  6.54  6.62",
         "                      Press any key to continue",
     }},
    {"halves up",
     "8",
     KartSetup{Units::Imperial, 0, 0, 0, 8, 80},
     8,
     {
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "        75    76    77    78    79    80    81    82    83    84    85    86",
         "   5   %15.00  %15.20  %15.40  %15.60  %15.80  %16.00  %16.20  %16.40  %16.60  %",
         "16.80  %17.00  %17.20",
         "   6   %12.50  %12.67  %12.83  %13.00  %13.17  %13.33  %13.50  %13.67  %13.83  %",
         "14.00  %14.17  %14.33",
         "   7   %10.71  %10.86  %11.00  %11.14  %11.29  %11.43  %11.57  %11.71  %11.86  %",
         "12.00  %12.14  %12.29",
         "   8   9.38  9.50  9.63  9.75  9.88  %10.00  %10.13  %10.25  %10.38  %10.50  %10",
         ".63  %10.75",
         "   9   8.33  8.44  8.56  8.67  8.78  8.89  9.00  9.11  9.22  9.33  9.44  9.56",
         "  10   7.50  7.60  7.70  7.80  7.90  8.00  8.10  8.20  8.30  8.40  8.50  8.60",
         "  11   6.82  6.91  7.0Press any key to continue  7.45  7.55  7.64  7.73  7.82",
     },
     1},
    {"halves up below zero",
     "8",
     KartSetup{Units::Imperial, 0, 0, 0, 8, 4},
     8,
     {
         "",
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "        -1     0     1     2     3     4     5     6     7     8     9    10",
         "   5   -.20  0.00  0.20  0.40  0.60  0.80  1.00  1.20  1.40  1.60  1.80  2.00",
         "   6   -.17  0.00  0.17  0.33  0.50  0.67  0.83  1.00  1.17  1.33  1.50  1.67",
         "   7   -.14  0.00  0.14  0.29  0.43  0.57  0.71  0.86  1.00  1.14  1.29  1.43",
         "   8   -.12  0.00  0.13  0.25  0.38  0.50  0.63  0.75  0.88  1.00  1.13  1.25",
         "   9   -.11  0.00  0.11  0.22  0.33  0.44  0.56  0.67  0.78  0.89  1.00  1.11",
         "  10   -.10  0.00  0.10  0.20  0.30  0.40  0.50  0.60  0.70  0.80  0.90  1.00",
         "  11   -.09  0.00  0.09  0.18  0.27  0.36  0.45  0.55  0.64  0.73  0.82  0.91",
         "",
         "",
         "                      Press any key to continue",
     }},
    {"driven not given",
     "8",
     KartSetup{Units::Metric, 0, 0, 0, 10, 0},
     8,
     {
         "",
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "        -5    -4    -3    -2    -1     0     1     2     3     4     5     6",
         "   7   -.71  -.57  -.43  -.29  -.14  0.00  0.14  0.29  0.43  0.57  0.71  0.86",
         "   8   -.62  -.50  -.37  -.25  -.12  0.00  0.13  0.25  0.38  0.50  0.63  0.75",
         "   9   -.56  -.44  -.33  -.22  -.11  0.00  0.11  0.22  0.33  0.44  0.56  0.67",
         "  10   -.50  -.40  -.30  -.20  -.10  0.00  0.10  0.20  0.30  0.40  0.50  0.60",
         "  11   -.45  -.36  -.27  -.18  -.09  0.00  0.09  0.18  0.27  0.36  0.45  0.55",
         "  12   -.42  -.33  -.25  -.17  -.08  0.00  0.08  0.17  0.25  0.33  0.42  0.50",
         "  13   -.38  -.31  -.23  -.15  -.08  0.00  0.08  0.15  0.23  0.31  0.38  0.46",
         "",
         "",
         "                      Press any key to continue",
     }},
    {"unset",
     "8",
     KartSetup{Units::Unset, 0, 0, 0, 20, 40},
     1,
     {
         "                         Software by TORQUEWRIGHT",
         "                            SPROCKETMATIC  v1.1",
         "",
         "",
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "        35    36    37    38    39    40    41    42    43    44    45    46",
         "  17   2.06  2.12  2.18  2.24  2.29  2.35  2.41  2.47  2.53  2.59  2.65  2.71",
         "  18   1.94  2.00  2.06  2.11  2.17  2.22  2.28  2.33  2.39  2.44  2.50  2.56",
         "  19   1.84  1.89  1.95  2.00  2.05  2.11  2.16  2.21  2.26  2.32  2.37  2.42",
         "  20   1.75  1.80  1.85  1.90  1.95  2.00  2.05  2.10  2.15  2.20  2.25  2.30",
         "  21   1.67  1.71  1.76  1.81  1.86  1.90  1.95  2.00  2.05  2.10  2.14  2.19",
         "  22   1.59  1.64  1.68  1.73  1.77  1.82  1.86  1.91  1.95  2.00  2.05  2.09",
         "  23   1.52  1.57  1.61  1.65  1.70  1.74  1.78  1.83  1.87  1.91  1.96  2.00",
         "",
         "",
         "",
         "",
         "",
         "",
         "                      Press any key to continue",
     }},
    {"six rows",
     "8",
     KartSetup{Units::Imperial, 0, 0, 0, -63.98f, 80},
     8,
     {
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "        75    76    77    78    79    80    81    82    83    84    85    86",
         " -67   %-1.12  %-1.13  %-1.15  %-1.16  %-1.18  %-1.19  %-1.21  %-1.22  %-1.24  %",
         "-1.25  %-1.27  %-1.28",
         " -66   %-1.14  %-1.15  %-1.17  %-1.18  %-1.20  %-1.21  %-1.23  %-1.24  %-1.26  %",
         "-1.27  %-1.29  %-1.30",
         " -65   %-1.15  %-1.17  %-1.18  %-1.20  %-1.22  %-1.23  %-1.25  %-1.26  %-1.28  %",
         "-1.29  %-1.31  %-1.32",
         " -64   %-1.17  %-1.19  %-1.20  %-1.22  %-1.23  %-1.25  %-1.27  %-1.28  %-1.30  %",
         "-1.31  %-1.33  %-1.34",
         " -63   %-1.19  %-1.21  %-1.22  %-1.24  %-1.25  %-1.27  %-1.29  %-1.30  %-1.32  %",
         "-1.33  %-1.35  %-1.37",
         " -62   %-1.21  %-1.23  %-1.24  %-1.26  %-1.27  %-1.29  %-1.31  %-1.32  %-1.34  %",
         "-1.36  %-1.37  %-1.39 Press any key to continue",
     },
     2},
    {"driver sprocket of 0 teeth",
     "8",
     KartSetup{Units::Metric, 0, 0, 0, 3, 5},
     8,
     {
         "",
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "         0     1     2     3     4     5     6     7     8     9    10    11",
         "   0",
         "   1   0.00  1.00  2.00  3.00  4.00  5.00  6.00  7.00  8.00  9.00  %10.00  %11.0",
         "0",
         "   2   0.00  0.50  1.00  1.50  2.00  2.50  3.00  3.50  4.00  4.50  5.00  5.50",
         "   3   0.00  0.33  0.67  1.00  1.33  1.67  2.00  2.33  2.67  3.00  3.33  3.67",
         "   4   0.00  0.25  0.50  0.75  1.00  1.25  1.50  1.75  2.00  2.25  2.50  2.75",
         "   5   0.00  0.20  0.40  0.60  0.80  1.00  1.20  1.40  1.60  1.80  2.00  2.20",
         "   6   0.00  0.17  0.33  0.50  0.67  0.83  1.00  1.17  1.33  1.50  1.67  1.83",
         "",
         "                      Press any key to continue",
     }},
    {"driver not given",
     "8",
     KartSetup{Units::Metric, 0, 0, 0, 0, 5},
     8,
     {
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "         0     1     2     3     4     5     6     7     8     9    10    11",
         "  -3   0.00  -.33  -.67  %-1.00  %-1.33  %-1.67  %-2.00  %-2.33  %-2.67  %-3.00",
         " %-3.33  %-3.67",
         "  -2   0.00  -.50  %-1.00  %-1.50  %-2.00  %-2.50  %-3.00  %-3.50  %-4.00  %-4.5",
         "0  %-5.00  %-5.50",
         "  -1   0.00  %-1.00  %-2.00  %-3.00  %-4.00  %-5.00  %-6.00  %-7.00  %-8.00  %-9",
         ".00  %-10.00  %-11.00",
         "   0",
         "   1   0.00  1.00  2.00  3.00  4.00  5.00  6.00  7.00  8.00  9.00  %10.00  %11.0",
         "0",
         "   2   0.00  0.50  1.00  1.50  2.00  2.50  3.00  3.50  4.00  4.50  5.00  5.50",
         "   3   0.00  0.33  0.6Press any key to continue  2.33  2.67  3.00  3.33  3.67",
     },
     1},
    {"teeth 2^24",
     "8",
     KartSetup{Units::Imperial, 0, 0, 0, 16777216, 16777216},
     8,
     {
         "",
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "       % 17E+06   % 17E+06   % 17E+06   % 17E+06   % 17E+06   % 17E+06   % 17E+0",
         "6   % 17E+06   % 17E+06   % 17E+06   % 17E+06   % 17E+06",
         " % 17E+06   1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.",
         "00",
         " % 17E+06   1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.",
         "00",
         " % 17E+06   1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.",
         "00",
         " % 17E+06   1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.",
         "00",
         "                      Press any key to continue",
     }},
    {"teeth 1e30",
     "8",
     KartSetup{Units::Imperial, 0, 0, 0, 1e30f, 1e30f},
     8,
     {
         "",
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "       % 10E+29   % 10E+29   % 10E+29   % 10E+29   % 10E+29   % 10E+29   % 10E+2",
         "9   % 10E+29   % 10E+29   % 10E+29   % 10E+29   % 10E+29",
         " % 10E+29   1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.",
         "00",
         "",
         "",
         "",
         "",
         "",
         "",
         "                      Press any key to continue",
     }},
    // 66 / 9.6000004 x 100 + 0.5 is just below 688 and would round up to it as a single.
    {"ratio rounded once",
     "8",
     KartSetup{Units::Imperial, 0, 0, 0, 9.6f, 70},
     1,
     {
         "                         Software by TORQUEWRIGHT",
         "                            SPROCKETMATIC  v1.1",
         "",
         "  TOP KART SPEED =   0 mph       PEAK ENGINE RPM =     0 rpm",
         "  TIRE CIRCUMFERENCE =  0.00 inches",
         "  DRIVER = 10 teeth              DRIVEN =  70 teeth",
         "  GEAR RATIO = 0.00              ROLLOUT =  0.00 in/rev",
         "",
         "",
         "                            GEAR RATIO",
         "",
         " Driver                       Driven",
         "        65    66    67    68    69    70    71    72    73    74    75    76",
         "   7   9.85  %10.00  %10.15  %10.30  %10.45  %10.61  %10.76  %10.91  %11.06  %11",
         ".21  %11.36  %11.52",
         "   8   8.55  8.68  8.82  8.95  9.08  9.21  9.34  9.47  9.61  9.74  9.87  %10.00",
         "",
         "   9   7.56  7.67  7.79  7.91  8.02  8.14  8.26  8.37  8.49  8.60  8.72  8.84",
         "  10   6.77  6.87  6.98  7.08  7.19  7.29  7.40  7.50  7.60  7.71  7.81  7.92",
         "  11   6.13  6.23  6.32  6.42  6.51  6.60  6.70  6.79  6.89  6.98  7.08  7.17",
         "  12   5.60  5.69  5.78  5.86  5.95  6.03  6.12  6.21  6.29  6.38  6.47  6.55",
         "  13   5.16  5.24  5.32  5.40  5.48  5.56  5.63  5.71  5.79  5.87  5.95  6.03",
         "                      Press any key to continue",
         "",
         "",
     }},
};

// The only key is the one that opens the table. With a second key the table would end and the menu
// would be drawn over it, leaving nothing to compare.
Scenario ShowTable(const TableCase& c) {
  Scenario s(Keys(c.key));  // the input ends while the table waits for its key
  s.RunMenu(c.setup);
  return s;
}

// Covers the whole screen in three parts: the listed rows, the rows below them, which must be
// blank, and the banner and status rows above them, which are taken from a real main screen
// instead of being written out in each case.
void ExpectTable(const TableCase& c) {
  const Scenario s = ShowTable(c);
  // Names the case in each failure that follows, including those reported from inside ExpectRows.
  SCOPED_TRACE(c.name);
  ExpectRows(s, c.firstRow, c.rows);
  // Rows count from 1 and include the first, hence the minus one: 16 rows from row 8 end at 8 + 16
  // - 1 = 23. The scrolled speed table lists 25 rows from row 1, so its last row is 25 and the
  // loop below has nothing left to check.
  const int last = c.firstRow + static_cast<int>(c.rows.size()) - 1;
  // Remains of the menu would show here: the main screen was drawn before the table.
  for (int row = last + 1; row <= 25; ++row) EXPECT_EQ(s.RowText(row), "") << "row " << row;
  // The banner and status panel above the table, as on the main screen, less what scrolled away.
  const int panelRows = c.setup.UnitSystem == Units::Unset ? 3 : 7;
  // With seven panel rows and seven rows scrolled, nothing of the panel is left, and the range
  // would run from row 1 to row 0. The widened speed table is that case.
  if (c.scrolled < panelRows) {
    Scenario mainScreen({});
    // The same setup is needed, since the panel prints its values and the unit system decides
    // whether there are status rows at all.
    mainScreen.RunMenu(c.setup);
    // After one row of scrolling, rows 1 to 6 must equal rows 2 to 7 of the main screen; after
    // two, rows 1 to 5 must equal rows 3 to 7. Both ranges have the same length, panelRows minus
    // scrolled.
    EXPECT_EQ(s.Rows(1, panelRows - c.scrolled), mainScreen.Rows(1 + c.scrolled, panelRows));
  }
  // Waiting for the key after the prompt, cursor hidden.
  EXPECT_EQ(s.platform.lastShown.cursorRow, 24);
  // The cursor place does not depend on the table's length, because the prompt has a fixed place:
  // row 23, from column 23 on. A short table leaves empty rows before it. A long one is
  // overwritten there, as in "halves up", where "7.0" is followed directly by the prompt and the
  // row goes on with 7.45 behind it.
  EXPECT_EQ(s.platform.lastShown.cursorColumn, 1);
  EXPECT_FALSE(s.platform.lastShown.cursorVisible);
  // Drawing a table must not store anything, neither a solved value nor a ratio.
  EXPECT_EQ(s.program.setup, c.setup);
}

// A cell is the engine speed needed for the column's road speed with the row's driven teeth, in
// tens. At 48 mph the tire covers 48 x 1056 = 50688 inches a minute; with 10 and 80 teeth one
// engine turn covers 33.5 x 10 / 80 = 4.1875 inches, so the engine turns 12104.6 times, shown as
// 1210. Tens are rounded down, not toward zero: -378.3 becomes -38. In metric the road speed is
// turned into millimeters a minute.
TEST(SpeedTable, Rows) {
  // The setup's speed stands in the tenth of twelve columns, which step by 2 mph or 3 kph: 48
  // starts at 30, and 77 at 50. Rows run from 4 driven teeth below the setup to 4 above, normally
  // nine, but the cases pin down fewer. 0.14 teeth gives eight, without one for 4.14. At 16777216
  // a single cannot hold the next whole number, and the table stops after five rows; at 1e30 it
  // has one. Without a tire or a driver the divisor is zero, and the cells stay blank.
  for (const TableCase& c : kTables) ExpectTable(c);
}

TEST(RatioChart, Rows) {
  // The number of rows depends on the driver value: -63.98 gives six instead of seven, 16777216
  // gives four and 1e30 gives one, while the twelve columns remain. Headings are rounded but the
  // ratios use the real value: the row headed 10 for a driver of 9.6 shows 70 / 9.6 = 7.29, not
  // 7.00. The row for a driver of 0 teeth keeps its heading and has blank cells. Without a unit
  // system the chart is still drawn, four rows higher, because the status rows are missing.
  for (const TableCase& c : kCharts) ExpectTable(c);
}

// The table works out engine speeds from road speed, tire and teeth, so the peak value is no input
// to it. With the peak at 0 four inputs are still given, which is enough for the table to be
// drawn.
TEST(SpeedTable, PeakRpmPlaysNoPart) {
  const TableCase& worked = kTables[0];
  KartSetup noRpm = worked.setup;
  noRpm.PeakRpm = 0;
  // The worked rows are used unchanged. Only the status panel differs, showing 0 rpm, and
  // ExpectTable takes that panel from a main screen with this same setup. The scrolled count keeps
  // its default of 0.
  ExpectTable({"rpm not given", "7", noRpm, worked.firstRow, worked.rows});
}

TEST(Tables, GuardsDrawNothing) {
  // The speed table is refused here with three inputs or none, while the lists above draw it with
  // four, whichever one is missing. The ratio chart looks at the teeth alone: it is refused when
  // both counts are 0, even with speed, rpm and tire given, but one count is enough, as "driver
  // not given" and "driven not given" show. A missing unit system does not stop the chart, so its
  // last case here is refused for its teeth.
  const std::pair<const char*, KartSetup> refused[] = {
      {"7", KartSetup{Units::Imperial, 48, 0, 33.5f, 0, 80}},
      {"7", KartSetup{Units::Unset, 0, 12000, 0, 10, 80}},
      {"7",
       KartSetup{
           Units::Metric,
       }},
      {"8", KartSetup{Units::Imperial, 48, 12000, 33.5f, 0, 0}},
      {"8",
       KartSetup{
           Units::Unset,
       }},
  };
  for (const auto& [key, setup] : refused) {
    Scenario mainScreen({});
    mainScreen.RunMenu(setup);
    Scenario s(Keys(key));
    s.RunMenu(setup);
    // A refused key leaves the same picture as no key at all: no prompt, no message and no part of
    // a heading.
    EXPECT_EQ(s.Screen(), mainScreen.Screen()) << key;
    EXPECT_EQ(s.platform.bells, 0) << key;
    EXPECT_EQ(s.platform.waits, 1) << key;  // only the menu waited
  }
}

// The key that ends a table must not reach the menu as well. Two runs per key show this: one stops
// after the key and must be back on the main screen, the other types 8 afterwards and must get a
// chart.
TEST(Tables, AnyKeyEndsTheTableAndIsConsumed) {
  const KartSetup setup = kTables[0].setup;
  Scenario mainScreen({});
  mainScreen.RunMenu(setup);
  // Chosen for what they would do if they leaked through: Esc would quit, and 7 would open the
  // speed table again. The x means nothing to the menu, and PgDn and the unused key are not
  // ordinary characters, yet they must end the table as well.
  const std::vector<KeyPress> keys[] = {Keys("x"), Key(scan::PgDn), kEsc, Keys("7"), {kUnusedKey}};
  for (const char* table : {"7", "8"}) {
    for (const auto& key : keys) {
      // Typed ahead while the table was drawn: it ends at once, back on the whole main screen.
      Scenario ended(Keys(table) + key);
      ended.RunMenu(setup);
      // The whole screen is compared, places and cursor included, so a table row left standing or
      // a cursor still hidden would fail.
      EXPECT_EQ(ended.Screen(), mainScreen.Screen()) << table;
      // Esc did not quit: the chart that follows is shown.
      Scenario goesOn(Keys(table) + key + Keys("8"));
      goesOn.RunMenu(setup);
      // Row 14 holds the chart's first row of ratios, index 14 - 8 = 6 in a list that starts at
      // row 8. One row is enough to tell the screens apart: the main screen has its first menu
      // item there, and the speed table has its row for 77 teeth.
      ExpectRows(goesOn, 14, {kCharts[0].rows[14 - 8]});
    }
  }
}

TEST(Tables, ShownManyTimesInARow) {
  // Each table leaves nothing behind for the other, the same cells reused every time.
  const KartSetup setup = kTables[0].setup;
  std::vector<KeyPress> keys;
  // Each round opens and closes both tables, with a space as the key that ends them, so 20 rounds
  // make 40 tables before the one that is checked. All keys are typed ahead in one run of the
  // program, which is what lets leftovers add up.
  for (int round = 0; round < 20; ++round) keys = keys + Keys("7 8 ");
  Scenario speed(keys + Keys("7"));
  speed.RunMenu(setup);
  // Both tables are checked after the same rounds, since a leftover could disturb one and spare
  // the other. The speed table here follows a chart; the chart below also follows a chart, with
  // the main screen drawn between them.
  ExpectRows(speed, kTables[0].firstRow, kTables[0].rows);
  Scenario chart(keys + Keys("8"));
  chart.RunMenu(setup);
  ExpectRows(chart, kCharts[0].firstRow, kCharts[0].rows);
}

}  // namespace
