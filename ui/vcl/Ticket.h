#pragma once

#include <atomic>
#include <memory>

namespace vcl {

// One request of a line of them where only the latest counts (the folder a list shows, the
// record on view, the reports of the latest save). A ticket made without a line is always
// current. Safe to read from any thread.
class TicketLine;
class Ticket {
  public:
    Ticket() = default;
    bool Current() const { return !latest_ || latest_->load() == number_; }

  private:
    friend class TicketLine;
    Ticket(std::shared_ptr<const std::atomic<int>> latest, int number)
        : latest_(std::move(latest)), number_(number) {}
    std::shared_ptr<const std::atomic<int>> latest_;
    int number_ = 0;
};

class TicketLine {
  public:
    // A new ticket: every ticket taken before it is no longer current.
    Ticket Take() { return Ticket(latest_, ++*latest_); }
    // The latest ticket taken, still current.
    Ticket Latest() const { return Ticket(latest_, latest_->load()); }

  private:
    std::shared_ptr<std::atomic<int>> latest_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace vcl
