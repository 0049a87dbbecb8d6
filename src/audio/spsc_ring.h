#pragma once
// A fixed ring between exactly one producer thread and one consumer thread.
// Neither side ever waits or allocates: a full ring refuses, an empty one is empty.
#include <array>
#include <atomic>
#include <cstdint>

namespace kelvarn {

template <typename T, uint32_t N>
class SpscRing {
  static_assert(N > 0 && (N & (N - 1)) == 0, "the size must be a power of two");

 public:
  // Producer: the slot to fill next, or nullptr when the ring is full.
  T* WriteSlot() {
    const uint32_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == N) return nullptr;
    return &slots_[tail & (N - 1)];
  }
  // Producer: hands the filled slot to the consumer.
  void CommitWrite() { tail_.store(tail_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }
  bool Push(const T& value) {
    T* slot = WriteSlot();
    if (!slot) return false;
    *slot = value;
    CommitWrite();
    return true;
  }

  // Consumer: the oldest entry, or nullptr when the ring is empty.
  T* Front() {
    const uint32_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return nullptr;
    return &slots_[head & (N - 1)];
  }
  // Consumer: gives the oldest entry's slot back to the producer.
  void PopFront() { head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }
  bool Pop(T& out) {
    T* front = Front();
    if (!front) return false;
    out = *front;
    PopFront();
    return true;
  }

 private:
  alignas(64) std::atomic<uint32_t> head_{0};
  alignas(64) std::atomic<uint32_t> tail_{0};
  alignas(64) std::array<T, N> slots_{};
};

}  // namespace kelvarn
