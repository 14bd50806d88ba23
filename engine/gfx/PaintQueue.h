// Worker threads for art painted in the background. A job is a function that touches only data
// of its own (no SDL renderer, no log, nothing shared): the owner collects its results on its
// own thread. A job the owner needs at once is run by the owner itself if no worker has taken
// it yet, and waited for if one has, so needing art never waits behind the queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fen {

class PaintQueue {
 public:
  class Ticket;

  // At least one worker.
  explicit PaintQueue(int workers);
  // Drops the jobs no worker has taken and waits for those running.
  ~PaintQueue();
  PaintQueue(const PaintQueue&) = delete;
  PaintQueue& operator=(const PaintQueue&) = delete;

  // A job `first` goes before every job that is not, after those that are.
  std::shared_ptr<Ticket> Submit(std::function<void()> job, bool first = false);
  // Returns once the job has run: on this thread when no worker has started it. Waiting for a
  // worker's, this thread runs the queued jobs submitted `first` meanwhile (those are wanted as
  // soon; the rest could make it wait longer than it needs).
  void Finish(Ticket& ticket);
  bool Done(const Ticket& ticket) const;
  // The job will not be run if no worker has started it; one running is left to finish.
  void Cancel(Ticket& ticket);

  // The processors this process may run on (its affinity, not the machine's count).
  static int Cores();
  int Workers() const { return int(workers_.size()); }

 private:
  enum class State { Queued, Running, Done };
  void Work();
  void Run(Ticket& ticket, std::unique_lock<std::mutex>& lock);
  std::shared_ptr<Ticket> Take(std::deque<std::shared_ptr<Ticket>>::iterator at);

  mutable std::mutex mutex_;  // guards what follows and every ticket's state
  std::condition_variable wake_, finished_;
  std::deque<std::shared_ptr<Ticket>> queue_;
  size_t firstCount_ = 0;  // the jobs at the queue's front that were submitted first
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

class PaintQueue::Ticket {
 private:
  friend class PaintQueue;
  std::function<void()> job_;
  State state_ = State::Queued;
  bool first_ = false;
};

}  // namespace fen
