// The game styles, one row each: what the rules, the saved game, the
// statistics and the windows know of a style. A new style is a new row here
// and, if it closes the board up in a new way, a new closing-up step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Translate.h"

namespace fizzlebead {

enum GameStyle : int32_t {
    Standard = 1,
    Continuous = 2,
    Shifter = 3,
    MegaShift = 4,
};

constexpr int FullRows = 12; // rows in Standard and Shifter
constexpr int FedRows = 11;  // rows in Continuous and MegaShift; row 12 stays empty

// One step of closing the board up after the balls have fallen.
enum class CloseUpStep : uint8_t {
    NoStep,
    CloseColumnsRight, // the columns holding balls move to the right-hand edge
    ShiftRowsRight,    // every row's balls move to the right-hand end
    FeedColumns,       // each empty column receives the next queued column
};

struct StyleRules {
    GameStyle style; // its number, as the saved game and the Options list hold it
    // Its name in the status panel, the Statistics window and the sentences;
    // start-up writes `startUpName` in the status panel.
    const char* name;
    const char* startUpName;
    int32_t rows; // rows in play
    bool feeds;   // new columns come from the column queue
    std::array<CloseUpStep, 3> closingUp;
    // Its row of figures in the Statistics window and in the saved game's
    // statistics (four rows of 8 bytes).
    int statisticsSlot;
};

// In the order of the Options list and the Statistics window.
inline constexpr std::array<StyleRules, 4> GameStyles{{
    {Standard,
     QT_TRANSLATE_NOOP("Styles", "Standard"),
     QT_TRANSLATE_NOOP("Styles", "Standard"),
     FullRows,
     false,
     {CloseUpStep::CloseColumnsRight},
     0},
    {Continuous,
     QT_TRANSLATE_NOOP("Styles", "Continuous"),
     QT_TRANSLATE_NOOP("Styles", "Continuous"),
     FedRows,
     true,
     {CloseUpStep::CloseColumnsRight, CloseUpStep::FeedColumns},
     1},
    {Shifter,
     QT_TRANSLATE_NOOP("Styles", "Shifter"),
     QT_TRANSLATE_NOOP("Styles", "Shifter"),
     FullRows,
     false,
     {CloseUpStep::ShiftRowsRight},
     2},
    {MegaShift,
     QT_TRANSLATE_NOOP("Styles", "MegaShift"),
     QT_TRANSLATE_NOOP("Styles", "Megashift"),
     FedRows,
     true,
     {CloseUpStep::ShiftRowsRight, CloseUpStep::FeedColumns, CloseUpStep::ShiftRowsRight},
     3},
}};
constexpr int StyleCount = static_cast<int>(GameStyles.size());

// Every style's number, in the table's order.
constexpr std::array<int32_t, StyleCount> EveryStyle() {
    std::array<int32_t, StyleCount> styles{};
    for (std::size_t i = 0; i < styles.size(); ++i)
        styles[i] = GameStyles[i].style;
    return styles;
}

// The style's row, or nullptr for a number that is no style (only a foreign
// file or an unchosen Options list brings one).
constexpr const StyleRules* RulesOf(int32_t style) {
    for (const StyleRules& rules : GameStyles)
        if (rules.style == style)
            return &rules;
    return nullptr;
}

constexpr bool IsGameStyle(int32_t style) {
    return RulesOf(style) != nullptr;
}

// The style's place in GameStyles (the Options list's order), -1 for no style.
constexpr int StyleIndex(int32_t style) {
    const StyleRules* rules = RulesOf(style);
    return rules != nullptr ? static_cast<int>(rules - GameStyles.data()) : -1;
}

// The style at `index` in GameStyles, 0 (no style) outside the table.
constexpr int32_t StyleAt(int index) {
    return index >= 0 && index < StyleCount ? GameStyles[static_cast<std::size_t>(index)].style : 0;
}

// The feeding styles take new columns from the queue and play on 11 rows.
constexpr bool FeedsColumns(int32_t style) {
    const StyleRules* rules = RulesOf(style);
    return rules != nullptr && rules->feeds;
}

// Rows in play: 11 in the feeding styles, 12 otherwise (and for no style).
constexpr int32_t RowsForStyle(int32_t style) {
    const StyleRules* rules = RulesOf(style);
    return rules != nullptr ? rules->rows : FullRows;
}

// Whether closing up moves the balls along the rows.
constexpr bool ShiftsRows(int32_t style) {
    const StyleRules* rules = RulesOf(style);
    if (rules == nullptr)
        return false;
    for (CloseUpStep step : rules->closingUp)
        if (step == CloseUpStep::ShiftRowsRight)
            return true;
    return false;
}

// The closing-up of a style, nothing for no style.
constexpr std::array<CloseUpStep, 3> ClosingUp(int32_t style) {
    const StyleRules* rules = RulesOf(style);
    return rules != nullptr ? rules->closingUp : std::array<CloseUpStep, 3>{};
}

} // namespace fizzlebead
