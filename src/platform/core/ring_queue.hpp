#pragma once
#include <cstddef>
#include <vector>

namespace platform {

// A first-in, first-out queue in one buffer used as a ring: taking from the front and adding at the
// back reuse the same storage, so a queue that stays under its largest size allocates nothing (a
// std::deque takes a new block and frees an old one as its contents travel along). The buffer doubles
// when full.
template <class T>
class RingQueue {
  public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    void clear() {
        head_ = 0;
        count_ = 0;
    }
    void reserve(std::size_t n) {
        if (n > items_.size()) Regrow(n);
    }
    T& front() { return items_[head_]; }
    const T& front() const { return items_[head_]; }
    const T& back() const { return (*this)[count_ - 1]; }
    void pop_front() {
        head_ = (head_ + 1) % items_.size();
        --count_;
    }
    void push_back(const T& item) {
        if (count_ == items_.size()) Regrow(items_.empty() ? 16 : items_.size() * 2);
        items_[(head_ + count_) % items_.size()] = item;
        ++count_;
    }
    void push_front(const T& item) {
        if (count_ == items_.size()) Regrow(items_.empty() ? 16 : items_.size() * 2);
        head_ = (head_ + items_.size() - 1) % items_.size();
        items_[head_] = item;
        ++count_;
    }
    // Removes every entry equal to `item`, keeping the others in order.
    void erase(const T& item) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count_; ++i)
            if (!((*this)[i] == item)) (*this)[kept++] = (*this)[i];
        count_ = kept;
    }
    // Oldest first.
    T& operator[](std::size_t i) { return items_[(head_ + i) % items_.size()]; }
    const T& operator[](std::size_t i) const { return items_[(head_ + i) % items_.size()]; }
    bool contains(const T& item) const {
        for (std::size_t i = 0; i < count_; ++i)
            if ((*this)[i] == item) return true;
        return false;
    }

  private:
    void Regrow(std::size_t capacity) {
        std::vector<T> grown(capacity);
        for (std::size_t i = 0; i < count_; ++i)
            grown[i] = (*this)[i];
        items_.swap(grown);
        head_ = 0;
    }

    std::vector<T> items_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace platform
