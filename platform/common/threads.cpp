// threads.cpp: threads with a priority and unnamed auto-reset events.
#include "platform/platform.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

struct PlatThread {
  std::thread thread;
};

struct PlatEvent {
  std::mutex mutex;
  std::condition_variable signalled;
  bool set = false;
};

PlatThread* Thread_Start(void (*fn)(void* arg), void* arg, ThreadPriority priority) {
  PlatThread* t = new (std::nothrow) PlatThread;
  if (!t) return nullptr;
  try {
    t->thread = std::thread([fn, arg] { fn(arg); });
  } catch (...) {
    delete t;
    return nullptr;
  }
  if (priority == ThreadPriority::AboveNormal) {
    // Raising a thread above its peers needs privileges an ordinary desktop user lacks; where the
    // host refuses, the thread runs at normal priority, which the stream's 50 ms waits tolerate.
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    pthread_setschedparam(t->thread.native_handle(), SCHED_RR, &param);
  }
  return t;
}

void Thread_Join(PlatThread* thread) {
  if (!thread) return;
  if (thread->thread.joinable()) thread->thread.join();
  delete thread;
}

PlatEvent* Event_Create() { return new (std::nothrow) PlatEvent; }

void Event_Destroy(PlatEvent* event) { delete event; }

void Event_Signal(PlatEvent* event) {
  if (!event) return;
  {
    std::lock_guard<std::mutex> lock(event->mutex);
    event->set = true;
  }
  event->signalled.notify_one();
}

bool Event_Wait(PlatEvent* event, uint32_t timeoutMs) {
  if (!event) return false;
  std::unique_lock<std::mutex> lock(event->mutex);
  if (!event->signalled.wait_for(lock, std::chrono::milliseconds(timeoutMs), [event] { return event->set; }))
    return false;
  event->set = false;
  return true;
}
