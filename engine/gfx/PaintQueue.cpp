#include "engine/gfx/PaintQueue.h"

#include <sched.h>

#include <algorithm>

namespace fen {

PaintQueue::PaintQueue(int workers) {
  for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { Work(); });
}

PaintQueue::~PaintQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
    firstCount_ = 0;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<PaintQueue::Ticket> PaintQueue::Submit(std::function<void()> job, bool first) {
  auto ticket = std::make_shared<Ticket>();
  ticket->job_ = std::move(job);
  ticket->first_ = first;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (first)
      queue_.insert(queue_.begin() + ptrdiff_t(firstCount_++), ticket);
    else
      queue_.push_back(ticket);
  }
  wake_.notify_one();
  return ticket;
}

std::shared_ptr<PaintQueue::Ticket> PaintQueue::Take(
    std::deque<std::shared_ptr<Ticket>>::iterator at) {
  std::shared_ptr<Ticket> ticket = std::move(*at);
  queue_.erase(at);
  if (ticket->first_) --firstCount_;
  return ticket;
}

void PaintQueue::Run(Ticket& ticket, std::unique_lock<std::mutex>& lock) {
  ticket.state_ = State::Running;
  std::function<void()> job = std::move(ticket.job_);
  lock.unlock();
  job();
  job = nullptr;  // what it holds goes here, off the lock
  lock.lock();
  ticket.state_ = State::Done;
  finished_.notify_all();
}

void PaintQueue::Finish(Ticket& ticket) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (ticket.state_ == State::Queued) {
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const std::shared_ptr<Ticket>& t) {
      return t.get() == &ticket;
    });
    // A ticket of this queue is in it until a worker takes it, but one from a queue already
    // stopping is not: then there is nothing to run.
    if (queued == queue_.end()) return;
    std::shared_ptr<Ticket> keep = Take(queued);
    Run(ticket, lock);
    return;
  }
  // Rather than idle while a worker paints it, this thread takes on the jobs queued next: the
  // art asked for first is what the frame shows first.
  while (ticket.state_ != State::Done) {
    if (firstCount_ == 0) {
      finished_.wait(lock, [&] { return ticket.state_ == State::Done || firstCount_ > 0; });
      continue;
    }
    std::shared_ptr<Ticket> next = Take(queue_.begin());
    Run(*next, lock);
  }
}

void PaintQueue::Cancel(Ticket& ticket) {
  std::function<void()> dropped;  // freed off the lock
  std::lock_guard<std::mutex> lock(mutex_);
  if (ticket.state_ != State::Queued) return;
  auto queued = std::find_if(queue_.begin(), queue_.end(),
                             [&](const std::shared_ptr<Ticket>& t) { return t.get() == &ticket; });
  if (queued != queue_.end()) Take(queued);
  dropped = std::move(ticket.job_);
  ticket.state_ = State::Done;
}

bool PaintQueue::Done(const Ticket& ticket) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ticket.state_ == State::Done;
}

void PaintQueue::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::shared_ptr<Ticket> ticket = Take(queue_.begin());
    Run(*ticket, lock);
  }
}

int PaintQueue::Cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

}  // namespace fen
