#pragma once

namespace display {

class Work;

/// A piece of work's place in a WorkList. Leaving the list takes no search.
class WorkLink {
public:
    explicit WorkLink(Work* work) : work_(work) {}
    WorkLink(const WorkLink&) = delete;
    WorkLink& operator=(const WorkLink&) = delete;
    ~WorkLink() { unlink(); }

    void unlink() {
        previous_->next_ = next_;
        next_->previous_ = previous_;
        previous_ = next_ = this;
    }

private:
    friend class WorkList;

    Work* work_;
    WorkLink* previous_ = this;
    WorkLink* next_ = this;
};

/// A tween, call, timer or listener. It is held by the clock or node that runs it. Ending it runs no callback
/// and destroys nothing, so it is safe at any moment; its holder lets go of it later.
class Work {
public:
    virtual ~Work() = default;

    bool active() const { return active_; }

    void end() {
        if (!active_)
            return;
        active_ = false;
        ownerLink_.unlink();
        onEnded();
    }

private:
    friend class Owner;

    virtual void onEnded() {}

    WorkLink ownerLink_{this};
    bool active_ = true;
};

/// Work that ends together, at the latest with the list. What has ended is no longer in it.
class WorkList {
public:
    ~WorkList() { endAll(); }

    void add(WorkLink& link) {
        link.previous_ = head_.previous_;
        link.next_ = &head_;
        head_.previous_->next_ = &link;
        head_.previous_ = &link;
    }

    void endAll() {
        while (head_.next_ != &head_)
            head_.next_->work_->end();
    }

private:
    WorkLink head_{nullptr};
};

} // namespace display
