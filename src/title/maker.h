// The maker's texts: its name, address, copyright and credit lines. They are
// settings of this edition, kept here alone; the order form and the ordering
// screen print the same address.
#pragma once

inline constexpr const char* kMakerAddress[3] = {
    "Mossbank Fairway Works",
    "Box 1010",
    "Heronmere 00000",
};
// The copyright line of the title picture ('@' draws the circled c).
inline constexpr const char* kCopyrightLine = "@ 1990 mossbank fairway works";
// The title line of the leader board, which names the maker.
inline constexpr const char* kLeaderBoardTitle = "vorlan leader board";
// The credit line of the first notice screen.
inline constexpr const char* kCreditLine = "divotcraft cga velt by mossbank";
