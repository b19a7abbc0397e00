#include "app/data_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

// ---- writing SVG

// Text for an element's content or an attribute's value.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The value with the decimals given, trailing zeros after the point dropped; written out by hand,
// since not every standard library writes a double with std::to_chars.
std::string Fixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const long long scaled = std::llround(value * scale);
  const long long whole = std::llabs(scaled) / static_cast<long long>(scale);
  long long fraction = std::llabs(scaled) % static_cast<long long>(scale);
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(whole);
  std::string places;
  for (int i = 0; i < decimals; ++i) {
    places.insert(places.begin(), static_cast<char>('0' + fraction % 10));
    fraction /= 10;
  }
  while (!places.empty() && places.back() == '0') places.pop_back();
  return places.empty() ? text : text + "." + places;
}

// A coordinate to a tenth: enough for any screen or printer, and short. The values drawn lie in
// the picture; anything else is held at a far edge rather than written out of range.
std::string At(double value) {
  constexpr double kFar = 1e9;
  return Fixed(std::isfinite(value) ? std::clamp(value, -kFar, kFar) : 0, 1);
}

// The value a number's digits stand for: the document's digits are a sign, digits and at most
// one point ("-12.50"), read here by hand since not every standard library reads a double.
double ValueOf(const std::string& digits) {
  double value = 0;
  double scale = 0;  // 0 before the point; the place of the next digit after it
  for (char c : digits) {
    if (c == '.') {
      scale = 0.1;
    } else if (c >= '0' && c <= '9') {
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10;
      }
    }
  }
  return digits.starts_with('-') ? -value : value;
}

struct Svg {
  std::string text;

  void Open(double width, double height, std::string_view title, std::string_view description) {
    text += "<?xml version='1.0' encoding='UTF-8'?>\n";
    text += "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + At(width) + " " + At(height) +
            "' font-family='sans-serif' font-size='14'>\n";
    text += "<title>" + Escaped(title) + "</title>\n";
    text += "<desc>" + Escaped(description) + "</desc>\n";
    Rect(0, 0, width, height, "fill='#ffffff'");
  }
  void Close() { text += "</svg>\n"; }

  void Rect(double x, double y, double width, double height, std::string_view attributes) {
    text += "<rect x='" + At(x) + "' y='" + At(y) + "' width='" + At(width) + "' height='" +
            At(height) + "' " + std::string(attributes) + "/>\n";
  }
  void Line(double x1, double y1, double x2, double y2, std::string_view attributes) {
    text += "<line x1='" + At(x1) + "' y1='" + At(y1) + "' x2='" + At(x2) + "' y2='" + At(y2) +
            "' " + std::string(attributes) + "/>\n";
  }
  void Text(double x, double y, std::string_view words, std::string_view attributes) {
    text += "<text x='" + At(x) + "' y='" + At(y) + "' " + std::string(attributes) + ">" +
            Escaped(words) + "</text>\n";
  }
};

// ---- what the pictures say, from the setup

// "driver_teeth" as a racer reads it: "driver teeth".
std::string Words(std::string_view name) {
  std::string words(name);
  std::replace(words.begin(), words.end(), '_', ' ');
  return words;
}

std::string Capitalised(std::string words) {
  if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
    words[0] = static_cast<char>(words[0] - 'a' + 'A');
  return words;
}

// "33.50 inches", "10 teeth", "8.00": a value with its unit.
std::string WithUnit(const DataValue* value) {
  if (!value || value->digits.empty()) return "not given";
  return value->unit.empty() ? value->digits : value->digits + " " + value->unit;
}

std::string Digits(const DataDocument& document, const std::string& name) {
  const DataValue* value = document.Value(name);
  return value ? value->digits : "";
}

// Widens low and high to take in every value of the table's cells.
void TakeInCells(const DataTable& table, double& low, double& high) {
  for (const DataTable::Row& row : table.rows) {
    for (const std::string& cell : row.cells) {
      if (cell.empty()) continue;
      low = std::min(low, ValueOf(cell));
      high = std::max(high, ValueOf(cell));
    }
  }
}

// ---- axes

// A round step for ticks over a range: 1, 2 or 5 times a power of ten, about five of them.
double TickStep(double range) {
  if (range <= 0) return 1;
  const double rough = range / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// The ticks from the first multiple of step at or above low up to high.
std::vector<double> Ticks(double low, double high, double step) {
  std::vector<double> ticks;
  // Counted in steps, so that no rounding of a sum can add or lose a tick; none where the steps
  // cannot be counted (values near the end of the number range).
  constexpr double kMostTicks = 100;
  const double first = std::ceil(low / step - 1e-9);
  const double last = std::floor(high / step + 1e-9);
  if (!std::isfinite(first) || !std::isfinite(last) || last - first > kMostTicks) return ticks;
  if (std::abs(first) > 1e15 || std::abs(last) > 1e15) return ticks;
  for (auto k = static_cast<long long>(first); k <= static_cast<long long>(last); ++k) {
    ticks.push_back(static_cast<double>(k) * step);
  }
  return ticks;
}

// A linear map from values to picture coordinates.
struct Scale {
  double low;
  double high;
  double from;  // the coordinate of low
  double to;    // the coordinate of high
  double operator()(double value) const {
    return high == low ? (from + to) / 2 : from + (value - low) / (high - low) * (to - from);
  }
};

// A tick's value with the decimals its step has: none for a step of 1 or more; a magnitude
// beyond what a whole number of 15 digits holds with an exponent, as 1.5E+20.
std::string TickLabel(double tick, double step) {
  constexpr double kLargest = 1e15;
  if (std::abs(tick) < kLargest) {
    return Fixed(tick, std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9))));
  }
  const double exponent = std::floor(std::log10(std::abs(tick)));
  return Fixed(tick / std::pow(10.0, exponent), 3) + "E+" +
         std::to_string(static_cast<int>(exponent));
}

constexpr std::string_view kInk = "#1a1a1a";
constexpr std::string_view kGrid = "#d9d9d9";
constexpr std::string_view kMuted = "#555555";
constexpr std::string_view kCurrent = "#000000";
constexpr std::string_view kOther = "#6f94c4";
constexpr std::string_view kLimit = "#c0392b";

std::string Fill(std::string_view colour) { return "fill='" + std::string(colour) + "'"; }

// ---- the speed table: engine rpm against kart speed

std::string SpeedChart(const DataDocument& document, const DataTable& table) {
  constexpr double kWidth = 520;
  constexpr double kHeight = 420;
  constexpr double kLeft = 56;
  constexpr double kRight = kWidth - 44;
  constexpr double kTop = 96;
  constexpr double kBottom = kHeight - 50;
  constexpr double kLabelGap = 14;  // the least distance between two lines' labels

  const std::string current = Digits(document, table.row.quantity);
  const std::string peak = Digits(document, "peak_rpm");
  std::vector<double> speeds;
  for (const std::string& column : table.columns) speeds.push_back(ValueOf(column));
  double lowRpm = peak.empty() ? HUGE_VAL : ValueOf(peak);
  double highRpm = peak.empty() ? -HUGE_VAL : ValueOf(peak);
  TakeInCells(table, lowRpm, highRpm);
  if (lowRpm > highRpm) lowRpm = highRpm = 0;
  const double rpmStep = TickStep(highRpm - lowRpm);
  lowRpm = std::floor(lowRpm / rpmStep) * rpmStep;
  highRpm = std::max(std::ceil(highRpm / rpmStep) * rpmStep, lowRpm + rpmStep);
  const auto [lowest, highest] = std::minmax_element(speeds.begin(), speeds.end());
  const double lowSpeed = *lowest;
  const double highSpeed = *highest;
  const Scale x{lowSpeed, highSpeed, kLeft, kRight};
  const Scale y{lowRpm, highRpm, kBottom, kTop};

  Svg svg;
  const std::string speedUnit = table.column.unit;
  svg.Open(kWidth, kHeight, "Engine rpm against kart speed",
           "One line per driven sprocket, the current one drawn bold, and the peak engine rpm as "
           "a limit; written by sprocketmatic speed-table.");
  svg.Text(8, 26, "Engine rpm against kart speed", "font-size='19' font-weight='bold'");
  svg.Text(8, 48,
           "driver " + WithUnit(document.Value("driver_teeth")) + ", tire " +
               WithUnit(document.Value("tire_circumference")) + ", top speed " +
               WithUnit(document.Value("top_speed")),
           Fill(kMuted));
  svg.Text(8, 66, "a line per driven sprocket; bold: the current " + current + " teeth",
           Fill(kMuted));

  // The grid and the ticks: round numbers of rpm and of speed.
  for (double tick : Ticks(lowRpm, highRpm, rpmStep)) {
    svg.Line(kLeft, y(tick), kRight, y(tick), "class='y-grid' stroke='" + std::string(kGrid) + "'");
    svg.Text(kLeft - 6, y(tick) + 5, TickLabel(tick, rpmStep), "class='y-tick' text-anchor='end'");
  }
  const double speedStep = TickStep(highSpeed - lowSpeed);
  for (double tick : Ticks(lowSpeed, highSpeed, speedStep)) {
    svg.Line(x(tick), kTop, x(tick), kBottom, "class='x-grid' stroke='" + std::string(kGrid) + "'");
    svg.Text(x(tick), kBottom + 20, TickLabel(tick, speedStep),
             "class='x-tick' text-anchor='middle'");
  }
  svg.Rect(kLeft, kTop, kRight - kLeft, kBottom - kTop,
           "fill='none' stroke='" + std::string(kInk) + "'");
  svg.Text((kLeft + kRight) / 2, kHeight - 12, "kart speed, " + speedUnit,
           "text-anchor='middle' " + Fill(kMuted));
  svg.Text(8, kTop - 8, "engine rpm", Fill(kMuted));

  // The lines, the current one last so that it lies on top, and their labels at the right end,
  // moved apart where lines run close.
  struct Label {
    double y;
    std::string text;
    bool current;
  };
  std::vector<Label> labels;
  std::vector<const DataTable::Row*> order;
  order.reserve(table.rows.size());
  for (const DataTable::Row& row : table.rows) order.push_back(&row);
  std::stable_partition(order.begin(), order.end(),
                        [&](const DataTable::Row* row) { return row->heading != current; });
  for (const DataTable::Row* row : order) {
    const bool isCurrent = row->heading == current;
    std::string points;
    std::string marks;
    double lastY = 0;
    for (std::size_t k = 0; k < row->cells.size() && k < speeds.size(); ++k) {
      if (row->cells[k].empty()) continue;
      lastY = y(ValueOf(row->cells[k]));
      if (!points.empty()) points += ' ';
      points += At(x(speeds[k])) + "," + At(lastY);
      marks += "<circle class='point' cx='" + At(x(speeds[k])) + "' cy='" + At(lastY) + "' r='";
      marks += isCurrent ? "3" : "2";
      marks += "'><title>" +
               Escaped(row->heading + " teeth, " + table.columns[k] + " " + speedUnit + ": " +
                       row->cells[k] + " rpm") +
               "</title></circle>\n";
    }
    if (points.empty()) continue;
    const std::string colour(isCurrent ? kCurrent : kOther);
    svg.text += isCurrent ? "<g class='row current'" : "<g class='row'";
    svg.text += " data-teeth='" + Escaped(row->heading) + "' fill='" + colour;
    svg.text += "' stroke='" + colour + "'>\n";
    svg.text += "<title>" + Escaped(row->heading) + " teeth</title>\n";
    svg.text += "<polyline fill='none' stroke-width='";
    svg.text += isCurrent ? "3" : "1.5";
    svg.text += "' points='" + points + "'/>\n";
    svg.text += marks;
    svg.text += "</g>\n";
    labels.push_back({lastY, row->heading, isCurrent});
  }
  std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.y < b.y; });
  // More lines than labels fit beside the plot: every so many a label, and the current one.
  const auto fit = static_cast<std::size_t>((kBottom - kTop) / kLabelGap);
  if (labels.size() > fit) {
    const std::size_t every = (labels.size() + fit - 1) / fit;
    std::vector<Label> kept;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (i % every == 0 || labels[i].current) kept.push_back(labels[i]);
    }
    labels = kept;
  }
  for (std::size_t i = 1; i < labels.size(); ++i) {
    labels[i].y = std::max(labels[i].y, labels[i - 1].y + kLabelGap);
  }
  const double overflow = labels.empty() ? 0 : labels.back().y - (kBottom + 4);
  for (Label& label : labels) {
    if (overflow > 0) label.y -= overflow;
    svg.Text(kRight + 6, label.y + 5, label.text,
             "class='row-label'" + std::string(label.current ? " font-weight='bold'" : "") + " " +
                 Fill(label.current ? kCurrent : kOther));
  }
  // The peak rpm as a limit across the plot, over the lines, its words on a white edge.
  if (!peak.empty()) {
    const double level = y(ValueOf(peak));
    svg.Line(kLeft, level, kRight, level,
             "class='limit' stroke='" + std::string(kLimit) +
                 "' stroke-width='2' stroke-dasharray='8 5'");
    svg.Text(kLeft + 6, level - 6, "peak " + peak + " rpm",
             "class='limit-label' font-weight='bold' paint-order='stroke' stroke='#ffffff' "
             "stroke-width='4' " +
                 Fill(kLimit));
  }

  svg.Text(kRight + 6, kTop - 8, "teeth", Fill(kMuted));
  svg.Close();
  return svg.text;
}

// ---- the ratio chart: a grid coloured by ratio

// From a light blue for the lowest ratio to a dark one for the highest.
std::string Shade(double share) {
  constexpr std::array<double, 3> kLight = {238, 244, 251};
  constexpr std::array<double, 3> kDark = {31, 78, 140};
  std::string colour = "#";
  constexpr std::string_view kHex = "0123456789abcdef";
  for (std::size_t i = 0; i < 3; ++i) {
    const auto channel =
        static_cast<unsigned>(std::lround(kLight[i] + (kDark[i] - kLight[i]) * share));
    colour += kHex[(channel >> 4U) & 15U];
    colour += kHex[channel & 15U];
  }
  return colour;
}

std::string RatioGrid(const DataDocument& document, const DataTable& table) {
  constexpr double kMargin = 8;
  constexpr double kHeadingWidth = 48;
  constexpr double kCellWidth = 46;
  constexpr double kCellHeight = 30;
  constexpr double kTop = 104;
  constexpr double kLeastWidth = 340;  // room for the words above a narrow chart
  const double width =
      std::max(kLeastWidth, 2 * kMargin + kHeadingWidth +
                                kCellWidth * static_cast<double>(table.columns.size()));
  const double gridTop = kTop + kCellHeight;
  const double height = gridTop + kCellHeight * static_cast<double>(table.rows.size()) + 56;
  const std::string currentRow = Digits(document, table.row.quantity);
  const std::string currentColumn = Digits(document, table.column.quantity);

  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  TakeInCells(table, low, high);

  Svg svg;
  svg.Open(width, height, "Gear ratio chart",
           "Driven teeth across, driver teeth down, each cell the gear ratio, coloured by it; the "
           "current setup's cell framed; written by sprocketmatic ratio-chart.");
  svg.Text(kMargin, 26, "Gear ratio chart", "font-size='19' font-weight='bold'");
  svg.Text(kMargin, 48, "each cell: driven teeth \xC3\xB7 driver teeth", Fill(kMuted));
  svg.Text(kMargin, 68,
           "framed: driver " + currentRow + ", driven " + currentColumn + ", ratio " +
               Digits(document, "gear_ratio"),
           Fill(kMuted));
  const double left = kMargin + kHeadingWidth;
  svg.Text(left, kTop - 10, "driven teeth \xE2\x86\x92", Fill(kMuted));
  svg.Text(left - 8, kTop + 22, "driver", "text-anchor='end' " + Fill(kMuted));
  for (std::size_t k = 0; k < table.columns.size(); ++k) {
    svg.Text(left + kCellWidth * (static_cast<double>(k) + 0.5), kTop + 22, table.columns[k],
             "class='column-heading' text-anchor='middle' font-weight='bold'");
  }
  std::string framed;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const DataTable::Row& row = table.rows[r];
    const double top = gridTop + kCellHeight * static_cast<double>(r);
    svg.Text(left - 8, top + 21, row.heading,
             "class='row-heading' text-anchor='end' font-weight='bold'");
    for (std::size_t k = 0; k < row.cells.size() && k < table.columns.size(); ++k) {
      const double cellLeft = left + kCellWidth * static_cast<double>(k);
      const std::string& cell = row.cells[k];
      const double share = cell.empty() || high == low ? 0 : (ValueOf(cell) - low) / (high - low);
      svg.Rect(cellLeft, top, kCellWidth, kCellHeight,
               "class='cell' fill='" + (cell.empty() ? std::string("#ffffff") : Shade(share)) +
                   "' stroke='#ffffff'");
      if (!cell.empty()) {
        svg.Text(cellLeft + kCellWidth / 2, top + 21, cell,
                 "class='cell-value' text-anchor='middle' font-size='15' " +
                     Fill(share > 0.55 ? "#ffffff" : kInk));
      }
      if (row.heading == currentRow && table.columns[k] == currentColumn) {
        framed = "<rect class='current' x='" + At(cellLeft + 1.5) + "' y='" + At(top + 1.5) +
                 "' width='" + At(kCellWidth - 3) + "' height='" + At(kCellHeight - 3) +
                 "' fill='none' stroke='" + std::string(kLimit) + "' stroke-width='3'/>\n";
      }
    }
  }
  svg.text += framed;
  svg.Text(kMargin, height - 30, "lighter: a lower ratio, more top speed;", Fill(kMuted));
  svg.Text(kMargin, height - 12, "darker: a higher ratio, more pull", Fill(kMuted));
  svg.Close();
  return svg.text;
}

// ---- solve: the setup on one card

std::string SetupCard(const DataDocument& document) {
  constexpr double kWidth = 480;
  constexpr double kRowHeight = 34;
  constexpr double kTop = 84;
  const double height = kTop + kRowHeight * static_cast<double>(document.setup.size()) + 24;
  Svg svg;
  svg.Open(kWidth, height, "Gearing setup",
           "The seven values of the setup, the calculated one marked; written by sprocketmatic "
           "solve.");
  svg.Rect(6, 6, kWidth - 12, height - 12,
           "rx='12' fill='#f7f9fc' stroke='" + std::string(kOther) + "' stroke-width='2'");
  svg.Text(24, 40, "Gearing setup", "font-size='20' font-weight='bold'");
  svg.Text(24, 62, document.units.empty() ? "no unit system" : document.units + " units",
           Fill(kMuted));
  for (std::size_t i = 0; i < document.setup.size(); ++i) {
    const DataValue& value = document.setup[i];
    const double baseline = kTop + kRowHeight * static_cast<double>(i) + 22;
    const bool calculated = value.source == "calculated";
    const std::string weight = calculated ? " font-weight='bold'" : "";
    if (calculated) {
      svg.Rect(14, baseline - 23, kWidth - 28, kRowHeight - 2, "rx='6' fill='#fde8e6'");
    }
    svg.Text(24, baseline, Capitalised(Words(value.name)), "class='name'" + weight);
    svg.Text(290, baseline, value.digits.empty() ? "-" : value.digits,
             "class='value' text-anchor='end' font-size='17'" + weight);
    if (!value.unit.empty()) svg.Text(298, baseline, value.unit, "class='unit'" + weight);
    svg.Text(kWidth - 24, baseline, value.source.empty() ? "not given" : value.source,
             "class='source' text-anchor='end' " + Fill(calculated ? kLimit : kMuted) + weight);
  }
  svg.Close();
  return svg.text;
}

}  // namespace

std::string AsSvg(const DataDocument& document) {
  if (!document.table) return SetupCard(document);
  if (document.table->cell.quantity == "engine_rpm") return SpeedChart(document, *document.table);
  return RatioGrid(document, *document.table);
}
