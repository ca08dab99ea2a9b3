#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "cli/selfplay_game.h"

namespace qm::cli {

// The games of a selfplay run, played `threads` at a time and handed back
// in the order they were listed, whatever order they finish in. A thread
// takes the next game of the whole run as soon as it is free, so no thread
// waits behind the longest game of a scenario.
class GameQueue {
  public:
    struct Game {
        std::uint8_t scenario = 0;
        std::uint64_t seed = 0;
        const SelfplayOptions* options = nullptr;  // outlives the queue
    };

    GameQueue(std::vector<Game> games, int threads);
    ~GameQueue();
    GameQueue(const GameQueue&) = delete;
    GameQueue& operator=(const GameQueue&) = delete;

    // The record of game k of the list, once it is played. With one thread
    // the game is played here and now.
    GameRecord Result(std::size_t k);
    // No game is started any more; those under way finish.
    void Stop();

  private:
    void Work();

    std::vector<Game> games_;
    std::vector<std::optional<GameRecord>> records_;
    std::size_t next_ = 0;  // the next game to start
    bool stopped_ = false;
    std::mutex mutex_;
    std::condition_variable played_;
    std::vector<std::thread> threads_;
};

}  // namespace qm::cli
