/*
 * Reads a running program the way a screen reader does, as a libatspi client on the accessibility
 * bus. FindBoard comes first: it picks the program by process id and keeps references to its
 * application, board table and notification, which the reading methods then question afresh at
 * every call. Without an application or a board, those methods give zero, an empty result or
 * nothing. Separately, a listener registered at construction collects changed notification names
 * and focus moves in heard_, and Heard runs the main loop to deliver them and hands them over.
 */
#include "ScreenReader.h"

#include <atspi/atspi.h>
#include <functional>
#include <stdexcept>
#include <thread>

namespace fizzlebead::e2e {

namespace {

using namespace std::chrono_literals;

// A string libatspi hands over, freed here.
std::string Take(gchar* text) {
    // A null from a failed call becomes an empty string, so callers can't tell a failure from an
    // empty text.
    std::string taken = text ? text : "";
    g_free(text);
    return taken;
}

std::string NameOf(AtspiAccessible* object) {
    return Take(atspi_accessible_get_name(object, nullptr));
}

bool HasState(AtspiAccessible* object, AtspiStateType state) {
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    const bool has = states && atspi_state_set_contains(states, state);
    if (states)
        g_object_unref(states);
    return has;
}

// The first object under `root` (itself included) that `match` accepts, with a
// reference for the caller; tables are not searched inside.
AtspiAccessible* FindUnder(AtspiAccessible* root,
                           const std::function<bool(AtspiAccessible*)>& match) {
    // The object itself is tried before the table check, so a table can be found although its
    // cells are never walked. The walk goes depth first, a parent before its children.
    if (match(root))
        return static_cast<AtspiAccessible*>(g_object_ref(root));
    if (atspi_accessible_get_role(root, nullptr) == ATSPI_ROLE_TABLE)
        return nullptr;
    const int count = atspi_accessible_get_child_count(root, nullptr);
    for (int index = 0; index < count; ++index) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(root, index, nullptr);
        // The program may change its tree between the count and this call, so a child can be gone
        // by now.
        if (!child)
            continue;
        AtspiAccessible* found = FindUnder(child, match);
        // The match holds a reference of its own, so the child can be released even when it is the
        // object found.
        g_object_unref(child);
        if (found)
            return found;
    }
    return nullptr;
}

// Clears the caller's pointer as well, so that FindBoard can repeat it on every try and the
// destructor can follow without releasing twice.
void Forget(AtspiAccessible*& object) {
    if (object)
        g_object_unref(object);
    object = nullptr;
}

} // namespace

ScreenReader::ScreenReader() {
    // atspi_init gives 0 the first time and 1 when already initialised, so a second reader in the
    // same process passes too.
    if (atspi_init() > 1)
        throw std::runtime_error("cannot reach the accessibility bus");
    // Read everything afresh from the program: nothing here runs the event
    // loop all the time, so a cache would go stale.
    AtspiAccessible* desktop = atspi_get_desktop(0);
    atspi_accessible_set_cache_mask(desktop, ATSPI_CACHE_NONE);
    g_object_unref(desktop);

    // The callback holds the address of heard_, so this object must stay where it is while the
    // listener is registered.
    listener_ = atspi_event_listener_new(
        [](AtspiEvent* event, void* data) {
            auto* heard = static_cast<std::vector<std::string>*>(data);
            const std::string type = event->type ? event->type : "";
            const AtspiRole role = atspi_accessible_get_role(event->source, nullptr);
            if (role == ATSPI_ROLE_NOTIFICATION &&
                type.rfind("object:property-change:accessible-name", 0) == 0) {
                // The name is asked for now, not taken from the event, so two changes handled
                // together can both give the later name.
                heard->push_back(NameOf(event->source));
            } else if (role == ATSPI_ROLE_FILLER && event->detail1 == 1 &&
                       type.rfind("object:state-changed:focused", 0) == 0) {
                // detail1 is 1 for a focus gained and 0 for one lost, so a move is noted only for
                // the object it reaches. The prefix sets it apart from a notice.
                heard->push_back("focus: " + NameOf(event->source));
            }
            // The callback owns the event, so it is freed for ignored events too.
            g_boxed_free(ATSPI_TYPE_EVENT, event);
        },
        &heard_, nullptr);
    for (const char* type :
         {"object:property-change:accessible-name", "object:state-changed:focused"})
        atspi_event_listener_register(listener_, type, nullptr);
}

ScreenReader::~ScreenReader() {
    Forget(notice_);
    Forget(board_);
    Forget(application_);
    if (listener_) {
        for (const char* type :
             {"object:property-change:accessible-name", "object:state-changed:focused"})
            atspi_event_listener_deregister(listener_, type, nullptr);
        g_object_unref(listener_);
    }
}

// Tries about every 100 ms, starting from nothing each time, since the program may still be
// building its tree. After a timeout, whatever the last try found stays set; a timeout of zero
// makes no try at all.
bool ScreenReader::FindBoard(pid_t program, std::chrono::milliseconds timeout,
                             const std::string& boardName) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // Handles waiting events and drops what they reported, so events handled before the board
        // was found don't reach a later Heard.
        Heard(0ms);
        Forget(notice_);
        Forget(board_);
        Forget(application_);
        AtspiAccessible* desktop = atspi_get_desktop(0);
        const int count = atspi_accessible_get_child_count(desktop, nullptr);
        for (int index = 0; index < count && !application_; ++index) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, index, nullptr);
            if (app && atspi_accessible_get_process_id(app, nullptr) == static_cast<guint>(program))
                application_ = static_cast<AtspiAccessible*>(g_object_ref(app));
            if (app)
                g_object_unref(app);
        }
        g_object_unref(desktop);
        if (application_) {
            // A table counts only if its parent bears exactly this name, which passes over tables
            // elsewhere in the program.
            board_ = FindUnder(application_, [&](AtspiAccessible* object) {
                if (atspi_accessible_get_role(object, nullptr) != ATSPI_ROLE_TABLE)
                    return false;
                AtspiAccessible* holder = atspi_accessible_get_parent(object, nullptr);
                const bool named = holder && NameOf(holder) == boardName;
                if (holder)
                    g_object_unref(holder);
                return named;
            });
            notice_ = FindUnder(application_, [](AtspiAccessible* object) {
                return atspi_accessible_get_role(object, nullptr) == ATSPI_ROLE_NOTIFICATION;
            });
            if (board_ && notice_)
                return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

int ScreenReader::Rows() {
    return board_ ? atspi_table_get_n_rows(ATSPI_TABLE(board_), nullptr) : 0;
}

int ScreenReader::ColumnCount() {
    return board_ ? atspi_table_get_n_columns(ATSPI_TABLE(board_), nullptr) : 0;
}

std::vector<std::vector<ReadCell>> ScreenReader::Cells() {
    std::vector<std::vector<ReadCell>> rows;
    const int rowCount = Rows();
    const int columnCount = ColumnCount();
    for (int row = 0; row < rowCount; ++row) {
        std::vector<ReadCell>& cells = rows.emplace_back();
        for (int column = 0; column < columnCount; ++column) {
            AtspiAccessible* cell =
                atspi_table_get_accessible_at(ATSPI_TABLE(board_), row, column, nullptr);
            ReadCell& read = cells.emplace_back();
            // A cell that can't be fetched keeps its place with default values, so later columns
            // don't shift.
            if (!cell)
                continue;
            read.name = NameOf(cell);
            read.description = Take(atspi_accessible_get_description(cell, nullptr));
            read.selected = HasState(cell, ATSPI_STATE_SELECTED);
            // The focus sits on the ball, the cell's one child.
            if (AtspiAccessible* ball = atspi_accessible_get_child_at_index(cell, 0, nullptr)) {
                read.focused = HasState(ball, ATSPI_STATE_FOCUSED);
                g_object_unref(ball);
            }
            g_object_unref(cell);
        }
    }
    return rows;
}

// Reads the whole board to find one cell. Indexes from 0 become places from 1, column first:
// rows[11][0] gives {1, 12}.
std::optional<fizzlebead::Cell> ScreenReader::Focused() {
    const std::vector<std::vector<ReadCell>> rows = Cells();
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            if (rows[row][column].focused)
                return fizzlebead::Cell{static_cast<int>(column) + 1, static_cast<int>(row) + 1};
    return std::nullopt;
}

// Gives the whole name of the first match, not just the prefix; an empty prefix accepts the first
// object of that role.
std::string ScreenReader::FindName(AtspiRole role, const std::string& prefix) {
    if (!application_)
        return {};
    AtspiAccessible* found = FindUnder(application_, [&](AtspiAccessible* object) {
        return atspi_accessible_get_role(object, nullptr) == role &&
               NameOf(object).rfind(prefix, 0) == 0;
    });
    if (!found)
        return {};
    std::string name = NameOf(found);
    g_object_unref(found);
    return name;
}

std::vector<std::string> ScreenReader::Names(AtspiRole role) {
    std::vector<std::string> names;
    if (!application_)
        return names;
    // Every match is refused, so that the search walks the whole tree.
    AtspiAccessible* none = FindUnder(application_, [&](AtspiAccessible* object) {
        if (atspi_accessible_get_role(object, nullptr) == role)
            names.push_back(NameOf(object));
        return false;
    });
    if (none)
        g_object_unref(none);
    return names;
}

// The body runs at least once, so a wait of 0 takes what is pending without sleeping. A longer
// wait is spent in full, even when something is heard early.
std::vector<std::string> ScreenReader::Heard(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    do {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        if (wait.count() > 0)
            std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
    std::vector<std::string> heard;
    // Swapping leaves heard_ empty, so each entry is handed out once.
    heard.swap(heard_);
    return heard;
}

} // namespace fizzlebead::e2e
