/*
 * Keeps tables of numbered commands and finds which table answers an id. commandRoute() lists the
 * tables from the focused window outwards, and routeHandler() takes the first that knows the id.
 * The route holds plain pointers, so it must not outlive the windows and tables it names.
 */
#include "platform/qt/command.h"

#include <QWidget>
#include <algorithm>

void CommandTable::add(uint16_t id, Handler handler, Enabler enabler)
{
    entries_.push_back({id, std::move(handler), std::move(enabler)});
}

const CommandTable::Entry* CommandTable::find(uint16_t id) const
{
    // The search stops at the first match: of two entries added with one id, the earlier one
    // answers.
    for (const Entry& e : entries_)
        if (e.id == id)
            return &e;
    return nullptr;
}

bool CommandTable::handles(uint16_t id) const { return find(id) != nullptr; }

bool CommandTable::enabled(uint16_t id) const
{
    const Entry* e = find(id);
    return e && (!e->enabler || e->enabler());
}

bool CommandTable::run(uint16_t id) const
{
    const Entry* e = find(id);
    if (!e)
        return false;
    // The enabler is not asked here; a caller that cares calls enabled() first.
    e->handler();
    return true;
}

std::vector<const CommandTable*> commandRoute(QWidget* start, QWidget* frame, QWidget* client,
                                              const CommandTable* application)
{
    std::vector<const CommandTable*> route;
    auto visit = [&route](QWidget* w) {
        // Windows without a table are passed over. With the focus in a plain edit field of a child
        // window, the route starts at the child's table.
        if (auto* target = dynamic_cast<CommandTarget*>(w)) {
            const CommandTable* table = &target->commandTable();
            if (std::find(route.begin(), route.end(), table) == route.end())
                route.push_back(table);
        }
    };
    // Only windows inside the frame take part: a focused window elsewhere (a help window,
    // a dialog of another owner) starts the route at the frame.
    bool inside = false;
    for (QWidget* w = start; w; w = w->parentWidget())
        if (w == frame)
            inside = true;
    if (inside)
        for (QWidget* w = start; w && w != frame; w = w->parentWidget())
            visit(w);
    if (frame)
        visit(frame);
    if (client)
        visit(client);
    if (application && std::find(route.begin(), route.end(), application) == route.end())
        route.push_back(application);
    return route;
}

const CommandTable* routeHandler(const std::vector<const CommandTable*>& route, uint16_t id)
{
    for (const CommandTable* t : route)
        if (t->handles(id))
            return t;
    return nullptr;
}
