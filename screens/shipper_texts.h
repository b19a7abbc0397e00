// Everything on the information pages that whoever ships the program supplies: the maker's name,
// the About and Register prose and the contact details; the row layout of the pages stays fixed
// around them. The maker's name is not only here: the banner atop every screen
// (screens/main_screen.cpp) and the About prose below spell it out as well, and the tests and the
// README check the screens with it, so shipping under another name means editing those too.
// The maker is fictional, and so are its addresses: the web and mail domains are the ones reserved
// for examples, and the town does not exist.
#pragma once

#include <array>
#include <string_view>

namespace shipper {

// The author behind the maker's name: the About page is signed with the first name, the Contact
// and Register pages with the full name.
inline constexpr std::string_view kAuthorFirstName = "Morgan";
inline constexpr std::string_view kAuthorFullName = "Morgan Torquewright";

// About, rows 4 to 10: the tools the program is written with, and why its screens stay plain.
inline constexpr std::array<std::string_view, 7> kAboutTools = {
    "This calculator is written in C++ and runs in an ordinary terminal of",
    "80 columns by 25 rows, with nothing underneath but the standard library",
    "and a small terminal library.  Its screens stay plain on purpose: bright",
    "white text on black, no windows, no mouse and no colours to learn.  It",
    "lives on a laptop in the trailer, and a laptop screen in the sun at the",
    "track is hard enough to read without fancy graphics.  Two colours and",
    "clear numbers are all a racer needs between sessions.",
};

// About, rows 12 to 16: why it was written.
inline constexpr std::array<std::string_view, 5> kAboutReasons = {
    "I wrote it because changing gears at the track is where mistakes creep",
    "in.  Between heats there is little time, the mind is on the next race,",
    "and doing the sums on the back of a tire bag invites mental and",
    "arithmetic errors.  This program does the sums the same way every time,",
    "so the only thing left to get wrong is the choice of sprocket.",
};

// About, rows 18 to 20: why every page is headed by the maker's name.
inline constexpr std::array<std::string_view, 3> kAboutHeading = {
    "You will notice that every page is headed by TORQUEWRIGHT.  That line",
    "at the top of the screen is the only advertising in here, and it seems",
    "a fair trade for the price of free software. <grin>",
};

// Contact, rows 6 and 7, 11 to 13: put after "work:   ", "home:   " and "trailer:   ".
inline constexpr std::string_view kWorkEmail = "morgan@torquewright.example.com";
inline constexpr std::string_view kHomeEmail = "morgan.torquewright@example.org";
inline constexpr std::string_view kWorkWeb = "https://www.torquewright.example.com/";
inline constexpr std::string_view kHomeWeb = "https://www.example.org/~morgan/";
inline constexpr std::string_view kTrailerWeb = "https://www.example.org/~morgan/trailer/";

// Contact, rows 18 and 19.
inline constexpr std::string_view kStreet = "1400 Paddock Lane";
inline constexpr std::string_view kTown = "Sprocket Falls, OH 43999, USA";

// Register, rows 4 to 12.
inline constexpr std::array<std::string_view, 9> kRegisterProse = {
    "This software is free of charge.  You may use it at the track and pass",
    "it on to your fellow racers without paying anything.  Still, I ask you",
    "to register by sending a short note to one of the addresses on the",
    "Contact page.  Your note tells me whether updates are worth the time,",
    "gives me ideas for improvements from the people who use the program at",
    "the track, and lets me tell registered users about my other programs.",
    "Registering costs nothing, and nothing in the program depends on it:",
    "the calculator works the same whether you register or not.  A line",
    "about your class and your kart is always welcome.",
};

}  // namespace shipper
