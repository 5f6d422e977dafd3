/*
 * Makes the teaching windows on first request and keeps them all on one shared graph_. Sync
 * compares a key of the workspace with the last one: a new key rereads the graph and sends it
 * whole, while moved vertices alone go out through MoveVertices. ShowGraph puts another graph in
 * its place until that key changes.
 */
#include "ui/teaching/teaching_windows.h"

#include <algorithm>

#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"

namespace grafokhod {

TeachingWindows::TeachingWindows(const GraphWorkspace& ws)
    : ws_(ws)
{ }

TeachingWindows::~TeachingWindows() = default;

std::vector<TVertex> TeachingWindows::positions() const
{
    std::vector<TVertex> now;
    for (int v = 1; v <= graph_.shownVertices; ++v)
        now.push_back(ws_.Vertices[v]);
    return now;
}

std::vector<TeachingWindow*> TeachingWindows::made() const
{
    std::vector<TeachingWindow*> windows;
    for (TeachingWindow* w :
         std::initializer_list<TeachingWindow*>{analysis_.get(), player_.get(), check_.get(), practice_.get()})
        if (w)
            windows.push_back(w);
    return windows;
}

void TeachingWindows::Sync()
{
    TeachingGraphKey key = TeachingGraphKeyOf(ws_);
    // read_ forces the first reading even if the key equals a default one. A changed workspace
    // also takes over from a graph given to ShowGraph.
    if (!read_ || !(key == key_)) {
        read_ = true;
        fromFile_ = false;
        key_ = std::move(key);
        graph_ = ReadTeachingGraph(ws_);
        for (TeachingWindow* w : made())
            w->SetGraph(graph_);
        return;
    }
    // Such a graph has positions of its own, which the workspace's must not overwrite.
    if (fromFile_)
        return;
    std::vector<TVertex> now = positions();
    const auto same = [](const TVertex& a, const TVertex& b) { return a.X == b.X && a.Y == b.Y; };
    // With both ends given, equal also reports a difference when the counts differ.
    if (std::equal(now.begin(), now.end(), graph_.positions.begin(), graph_.positions.end(), same))
        return;
    graph_.positions = std::move(now);
    for (TeachingWindow* w : made())
        w->MoveVertices(graph_);
}

void TeachingWindows::ShowGraph(TeachingGraph graph)
{
    // The main window's graph as it is now is the one a change leaves.
    read_ = true;
    // With the present key stored, a Sync after no change keeps the given graph.
    key_ = TeachingGraphKeyOf(ws_);
    fromFile_ = true;
    graph_ = std::move(graph);
    for (TeachingWindow* w : made())
        w->SetGraph(graph_);
}

template <typename Window> Window& TeachingWindows::window(std::unique_ptr<Window>& slot)
{
    if (!slot) {
        // Runs while the slot is still empty, so made() leaves the new window out and it gets the
        // graph once, below. Later calls return the window without a Sync.
        Sync();
        slot = std::make_unique<Window>();
        slot->SetGraph(graph_);
        // saver_ is looked up when the signal comes, so it may be set after the window is made.
        // With view as the context, the connection ends when the view is destroyed.
        if (auto* view = slot->template findChild<GraphView*>())
            QObject::connect(view, &GraphView::saveRequested, view, [this, view] {
                if (saver_)
                    saver_(*view);
            });
    }
    return *slot;
}

AnalysisWindow& TeachingWindows::Analysis()
{
    return window(analysis_);
}

PlayerWindow& TeachingWindows::Player()
{
    return window(player_);
}

CheckWindow& TeachingWindows::Check()
{
    return window(check_);
}

PracticeWindow& TeachingWindows::Practice()
{
    return window(practice_);
}

}  // namespace grafokhod
