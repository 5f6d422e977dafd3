// The manager of the teaching windows (analysis, step player, answer check,
// practice): it makes each window at first use, hidden, and keeps them all in
// step with the main window's graph.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "editing/teaching_graph.h"
#include "model/workspace.h"

namespace grafokhod {

class AnalysisWindow;
class GraphView;
class CheckWindow;
class PlayerWindow;
class PracticeWindow;
class TeachingWindow;

class TeachingWindows {
public:
    explicit TeachingWindows(const GraphWorkspace& ws);
    ~TeachingWindows();

    // Reads the main window's graph again. When it changed, every window
    // shows the new one (the player back at step 0); when only the positions
    // moved, the pictures follow.
    void Sync();

    // Shows a graph read from a file in every window instead of the main
    // window's, until the main window's graph changes (its vertices moving
    // does not count): then the windows follow it again.
    void ShowGraph(TeachingGraph graph);

    AnalysisWindow& Analysis();
    PlayerWindow& Player();
    CheckWindow& Check();
    PracticeWindow& Practice();

    // What saves a window's picture when its "Сохранить рисунок…" is chosen.
    void SetPictureSaver(std::function<void(GraphView&)> saver) { saver_ = std::move(saver); }

    // The graph as last read.
    const TeachingGraph& Graph() const { return graph_; }

private:
    template <typename Window> Window& window(std::unique_ptr<Window>& slot);
    std::vector<TVertex> positions() const;
    // The windows made so far.
    std::vector<TeachingWindow*> made() const;

    const GraphWorkspace& ws_;
    bool read_ = false;
    bool fromFile_ = false;  // graph_ came from ShowGraph
    TeachingGraphKey key_;
    TeachingGraph graph_;
    std::unique_ptr<AnalysisWindow> analysis_;
    std::unique_ptr<PlayerWindow> player_;
    std::unique_ptr<CheckWindow> check_;
    std::unique_ptr<PracticeWindow> practice_;
    std::function<void(GraphView&)> saver_;
};

}  // namespace grafokhod
