// Jobs run on every core with their results used in order: the helper itself,
// and --explain over many files, which must print what one file after
// another prints.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "cli/command_line.h"
#include "cli/explain_modes.h"
#include "exchange/exchange.h"
#include "files/gph_file.h"
#include "parallel/ordered_work.h"
#include "qt_print.h"

namespace grafokhod {
namespace {

// Jobs of uneven length: every result is used once, in order, on this thread.
TEST(OrderedJobs, UsesEveryResultInOrderOnTheCallingThread)
{
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{97}}) {
        std::vector<int> results(count, -1);
        std::vector<std::size_t> used;
        const std::thread::id caller = std::this_thread::get_id();
        OrderedWork work(count, [&](std::size_t i) {
            std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 500));
            results[i] = static_cast<int>(i * i);
        });
        work.UseInOrder([&](std::size_t i) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_EQ(results[i], static_cast<int>(i * i));
            used.push_back(i);
        });
        std::vector<std::size_t> expected(count);
        for (std::size_t i = 0; i < count; ++i)
            expected[i] = i;
        EXPECT_EQ(used, expected) << count << " jobs";
    }
}

// A first job that finishes after every other: its result, and so every
// later one, waits for it. The first job is held until the others are done
// and the results' user has had time to go wrong; no result may be used by
// then, and afterwards all are, in order, each after its job.
TEST(OrderedJobs, AResultIsUsedOnlyAfterItsJobEvenWhenLaterOnesAreDone)
{
    constexpr std::size_t kJobs = 4;
    std::mutex lock;
    std::condition_variable changed;
    std::size_t started = 0;
    std::vector<int> results(kJobs, -1);
    bool released = false;
    std::vector<std::size_t> finished, used;
    const auto job = [&](std::size_t i) {
        std::unique_lock<std::mutex> hold(lock);
        ++started;
        changed.notify_all();
        // A bound, so that a broken pool fails rather than hangs.
        if (i == 0)
            changed.wait_for(hold, std::chrono::seconds(20), [&] { return released; });
        results[i] = static_cast<int>(i) + 100;
        finished.push_back(i);
        changed.notify_all();
    };
    OrderedWork work(kJobs, job, kJobs);
    std::unique_lock<std::mutex> hold(lock);
    // The helpers have taken the first jobs before anyone waits for results.
    ASSERT_TRUE(changed.wait_for(hold, std::chrono::seconds(20), [&] { return started >= kJobs - 1; }));
    hold.unlock();
    std::thread user([&] {
        work.UseInOrder([&](std::size_t i) {
            const std::lock_guard<std::mutex> inUse(lock);
            EXPECT_EQ(results[i], static_cast<int>(i) + 100) << "result " << i << " used before its job was done";
            used.push_back(i);
        });
    });
    hold.lock();
    ASSERT_TRUE(changed.wait_for(hold, std::chrono::seconds(20), [&] { return finished.size() == kJobs - 1; }));
    hold.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    hold.lock();
    EXPECT_TRUE(used.empty()) << "a result was used while the first job ran";
    released = true;
    changed.notify_all();
    hold.unlock();
    user.join();
    EXPECT_EQ(used, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(finished.back(), 0u) << "the first job was to finish last";
}

// A job that throws: the results before it are used, then its exception
// comes out of UseInOrder and no result after it is used.
TEST(OrderedJobs, ThrowsWhatAJobThrewAtItsTurn)
{
    std::atomic<int> ran{0};
    std::vector<std::size_t> used;
    OrderedWork work(50, [&](std::size_t i) {
        ++ran;
        if (i == 20)
            throw std::runtime_error("job 20");
    });
    try {
        work.UseInOrder([&](std::size_t i) { used.push_back(i); });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "job 20");
    }
    std::vector<std::size_t> before(20);
    for (std::size_t i = 0; i < before.size(); ++i)
        before[i] = i;
    EXPECT_EQ(used, before);
    EXPECT_GE(ran.load(), 21);
}

// The calling thread runs a job only at its turn, so a later job that does
// not end (a file that blocks) never holds up the results before it: every
// job it runs is the next result to use.
TEST(OrderedJobs, TheCallingThreadRunsOnlyTheJobAtItsTurn)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<std::size_t> usedSoFar{0};
    std::vector<std::size_t> ahead;  // jobs the calling thread ran before their turn
    OrderedWork work(300, [&](std::size_t i) {
        if (std::this_thread::get_id() == caller && i != usedSoFar.load())
            ahead.push_back(i);
        std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 700));
    });
    work.UseInOrder([&](std::size_t i) { usedSoFar = i + 1; });
    EXPECT_EQ(ahead, std::vector<std::size_t>{});
}

// What RunExplain prints for files, with its status.
struct Explained {
    std::string out, err;
    int status;
};

Explained explain(const QStringList& files, bool json)
{
    CommandLine line;
    line.mode = CommandLine::Mode::Explain;
    line.files = files;
    line.json = json;
    std::ostringstream out, err;
    const int status = RunExplain(line, out, err);
    return {out.str(), err.str(), status};
}

// Many files of every kind (graph files with and without an Euler cycle, an
// edge list, a missing file, a file that is no graph) explained at once print
// what explaining them one by one prints, in the same order.
TEST(ExplainManyFiles, PrintsWhatOneFileAfterAnotherPrints)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::mt19937 random(20);
    QStringList files;
    for (int i = 0; i < 60; ++i) {
        const QString path = folder.filePath(QStringLiteral("%1.gph").arg(i));
        if (i % 17 == 5) {
            files << folder.filePath(QStringLiteral("missing-%1.gph").arg(i));
            continue;
        }
        const int n = 3 + static_cast<int>(random() % 30);
        std::vector<Edge> edges;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                if (random() % 4 == 0)
                    edges.emplace_back(a, b);
        if (edges.empty())
            edges.emplace_back(1, 2);
        WriteGraphFile(path.toStdString(), StoreGraph(n, edges));
        files << path;
    }
    files.insert(30, QStringLiteral(GRAFOKHOD_README));  // read as a graph file, refused
    // Other tools' files, read by cgraph and expat, with names renumbered on
    // standard error, and broken ones.
    const std::vector<std::pair<const char*, const char*>> outside = {
        {"names.dot", "graph { a -- b; b -- c; c -- a; c -- d }"},
        {"broken.dot", "graph { a -- ; }"},
        {"names.txt", "x y\ny z\nz x\n"},
        {"cycle.graphml", "<graphml><graph edgedefault=\"undirected\"><node id=\"p\"/><node id=\"q\"/>"
                          "<node id=\"r\"/><edge source=\"p\" target=\"q\"/><edge source=\"q\" target=\"r\"/>"
                          "<edge source=\"r\" target=\"p\"/></graph></graphml>"},
        {"broken.graphml", "<graphml><graph>"}};
    for (std::size_t k = 0; k < outside.size(); ++k) {
        const QString path = folder.filePath(QString::fromUtf8(outside[k].first));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(outside[k].second);
        file.close();
        for (const int at : {3, 20, 41})
            files.insert(at + static_cast<int>(k), path);
    }
    for (const bool json : {true, false}) {
        Explained oneByOne{"", "", 0};
        bool first = true;
        for (const QString& file : files) {
            const Explained one = explain({file}, json);
            oneByOne.out += (json || first || one.out.empty() ? "" : "\n") + one.out;
            first = first && one.out.empty();
            oneByOne.err += one.err;
            oneByOne.status = std::max(oneByOne.status, one.status);
        }
        const Explained together = explain(files, json);
        EXPECT_EQ(together.out, oneByOne.out) << (json ? "--json" : "text");
        EXPECT_EQ(together.err, oneByOne.err) << (json ? "--json" : "text");
        EXPECT_EQ(together.status, oneByOne.status);
        EXPECT_EQ(together.status, 2);
    }
}

}  // namespace
}  // namespace grafokhod
