/*
 * Tests the HTTP worker against a loopback server. Requests submitted to one worker are answered
 * in submission order on a single thread that is not the test's thread. Destroying the worker
 * while the server stays silent returns quickly and runs no callback. Answers is the state shared
 * between the worker's callbacks and the test: bodies and thread ids are kept under one mutex, and
 * the test waits on the condition variable for them to arrive.
 */
#include "base/net/http_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "loopback_http_server.h"

namespace pannorix {
namespace {

// What the worker reported, waited for from the test's thread.
struct Answers {
    // Called from the worker's thread; it records which thread delivered each body so the test can
    // count distinct threads afterwards.
    void add(HttpResponse response) {
        const std::lock_guard lock(mutex);
        bodies.push_back(response.body);
        threads.insert(std::this_thread::get_id());
        arrived.notify_all();
    }
    // Gives up after 10 seconds and returns false, so a worker that never answers fails the ASSERT
    // instead of hanging the test.
    bool wait_for(std::size_t count) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(10),
                                [&] { return bodies.size() >= count; });
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> bodies;
    std::set<std::thread::id> threads;
};

TEST(HttpWorkerTest, RunsEveryRequestInOrderOnOneThreadOfItsOwn) {
    LoopbackHttpServer server;
    for (int i = 0; i < 5; ++i) {
        server.set_response_for("/" + std::to_string(i), {200, "page " + std::to_string(i)});
    }
    Answers answers;
    {
        HttpWorker worker;
        for (int i = 0; i < 5; ++i) {
            worker.submit({server.base_url() + "/" + std::to_string(i), {}},
                          [&](HttpResponse response) { answers.add(std::move(response)); });
        }
        // The wait sits inside the scope, so the worker is destroyed only after all five answers
        // arrived; the checks below run after that.
        ASSERT_TRUE(answers.wait_for(5));
    }
    EXPECT_EQ(answers.bodies,
              (std::vector<std::string>{"page 0", "page 1", "page 2", "page 3", "page 4"}));
    EXPECT_EQ(answers.threads.size(), 1u);
    // Zero here means no callback ran on the test's own thread.
    EXPECT_EQ(answers.threads.count(std::this_thread::get_id()), 0u);
}

TEST(HttpWorkerTest, GoingAwayAbandonsAHangingRequestAtOnceAndReportsNothing) {
    LoopbackHttpServer server;
    server.set_silent(true);
    Answers answers;
    const auto start = std::chrono::steady_clock::now();
    {
        HttpWorker worker;
        for (int i = 0; i < 3; ++i) {
            worker.submit({server.base_url(), {}},
                          [&](HttpResponse response) { answers.add(std::move(response)); });
        }
        // Gives the worker time to start the first request, so destruction happens while that
        // request hangs.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Far below the 8 s a hanging request would otherwise hold the program's exit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    // None of the three callbacks ran, neither for the hanging request nor for the two queued
    // behind it.
    EXPECT_TRUE(answers.bodies.empty());
}

}  // namespace
}  // namespace pannorix
