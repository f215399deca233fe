#pragma once
// Runs work(0) to work(count - 1) side by side: work(0) on the calling
// thread, the others on threads of their own, and on the calling thread as
// well when the system starts no more threads. work must not throw.
#include <system_error>
#include <thread>
#include <vector>

namespace vx::sdk {

template <class Work>
void runTogether(unsigned count, Work&& work) {
  std::vector<std::thread> threads;
  std::vector<unsigned> unstarted;
  for (unsigned k = 1; k < count; ++k) {
    try {
      threads.emplace_back([&work, k] { work(k); });
    } catch (const std::system_error&) {
      unstarted.push_back(k);
    }
  }
  if (count > 0) work(0u);
  for (unsigned k : unstarted) work(k);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace vx::sdk
