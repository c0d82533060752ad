// What a screen reader learns from the running program through AT-SPI, read
// with at-spi2-core's client library as Orca reads it, without the speech:
// the board's cells, what is selected and focused, and what the program
// announces.
#pragma once

#include <atspi/atspi-constants.h>
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "BoardGeometry.h"

typedef struct _AtspiAccessible AtspiAccessible;
typedef struct _AtspiEventListener AtspiEventListener;

namespace fizzlebead::e2e {

// One cell as read.
struct ReadCell {
    std::string name;
    std::string description;
    bool selected = false;
    bool focused = false;
};

class ScreenReader {
public:
    // Connects to the accessibility bus of the session bus given by
    // DBUS_SESSION_BUS_ADDRESS and listens for what the program announces.
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Waits for the program with that process id to show its board, named
    // in the program's language.
    bool FindBoard(pid_t program, std::chrono::milliseconds timeout,
                   const std::string& boardName = "Board");

    // The board's cells, rows top first, each row from column 1.
    std::vector<std::vector<ReadCell>> Cells();
    // The table's size as it reports it.
    int Rows();
    int ColumnCount();
    // The cell that holds the accessible focus, by column and row.
    std::optional<fizzlebead::Cell> Focused();
    // The name of the program's control of that role whose name starts with
    // `prefix`; empty when there is none. Roles are compared by value: their
    // names change between versions of at-spi2-core ("push button" became
    // "button").
    std::string FindName(AtspiRole role, const std::string& prefix);

    // The names of all the program's controls of that role, as a screen
    // reader walking its tree reads them.
    std::vector<std::string> Names(AtspiRole role);

    // What the screen reader heard since the last call: the program's
    // announcements, and "focus: <name>" for each focus change to a cell's
    // ball ("focus: Red, column 3, row 5"). Runs the events' loop for `wait`
    // first.
    std::vector<std::string> Heard(std::chrono::milliseconds wait);

private:
    AtspiAccessible* application_ = nullptr;
    AtspiAccessible* board_ = nullptr;
    AtspiAccessible* notice_ = nullptr;
    AtspiEventListener* listener_ = nullptr;
    std::vector<std::string> heard_;
};

} // namespace fizzlebead::e2e
