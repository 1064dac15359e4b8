// Command routing and command enabling.
//
// Commands are numbers (the ids of menu items and tool bar buttons). A command travels from
// the window with the focus up through its parents to the frame, then to the frame's client
// window, then to the application's table; the first table that has a handler for the id
// runs it. A menu item or tool bar button is enabled exactly when some table on that route
// has a handler for its id (and the handler's own enabler, if it has one, agrees).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

class CommandTable {
public:
    using Handler = std::function<void()>;
    using Enabler = std::function<bool()>;

    void add(uint16_t id, Handler handler, Enabler enabler = {});
    // Whether the table has a handler for id; enabled() also asks its enabler.
    bool handles(uint16_t id) const;
    bool enabled(uint16_t id) const;
    // Runs the handler of id; false when the table has none.
    bool run(uint16_t id) const;

private:
    struct Entry {
        uint16_t id;
        Handler handler;
        Enabler enabler;
    };
    const Entry* find(uint16_t id) const;
    std::vector<Entry> entries_;
};

// A window that answers commands through its own table.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual const CommandTable& commandTable() const = 0;
};

// The tables a command visits, in order: from start (the focused window) up to frame, the
// frame's client, then the application's table. Duplicates are visited once.
std::vector<const CommandTable*> commandRoute(QWidget* start, QWidget* frame, QWidget* client,
                                              const CommandTable* application);

// The first table on the route with a handler for id, or null.
const CommandTable* routeHandler(const std::vector<const CommandTable*>& route, uint16_t id);
