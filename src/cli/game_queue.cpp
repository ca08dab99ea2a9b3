/*
 * Worker threads claim indexes from next_ under the mutex, play without it and file each record in
 * the slot of the same index, where Result waits for it. With fewer than two threads there are no
 * workers, and Result plays the game itself.
 */
#include "cli/game_queue.h"

#include <utility>

namespace qm::cli {

GameQueue::GameQueue(std::vector<Game> games, int threads)
    : games_(std::move(games)), records_(games_.size()) {
    if (threads < 2) {
        return;
    }
    for (int t = 0; t < threads && static_cast<std::size_t>(t) < games_.size(); ++t) {
        threads_.emplace_back([this] { Work(); });
    }
}

GameQueue::~GameQueue() {
    Stop();
    for (std::thread& t : threads_) {
        t.join();
    }
}

void GameQueue::Stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
}

void GameQueue::Work() {
    std::unique_lock lock(mutex_);
    while (!stopped_ && next_ < games_.size()) {
        const std::size_t k = next_++;
        const Game game = games_.at(k);
        // Playing without the lock lets the other threads claim and file games meanwhile.
        lock.unlock();
        GameRecord record = PlaySelfplayGame(game.scenario, game.seed, *game.options);
        lock.lock();
        records_.at(k) = std::move(record);
        played_.notify_all();
    }
}

GameRecord GameQueue::Result(std::size_t k) {
    if (threads_.empty()) {
        const Game& game = games_.at(k);
        return PlaySelfplayGame(game.scenario, game.seed, *game.options);
    }
    std::unique_lock lock(mutex_);
    played_.wait(lock, [&] { return records_.at(k).has_value(); });
    // The slot is emptied as its record is handed over, so with workers each k may be asked for
    // once only.
    return *std::exchange(records_.at(k), std::nullopt);
}

}  // namespace qm::cli
