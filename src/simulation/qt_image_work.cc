#include "simulation/qt_image_work.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace varnock {

struct QtImageJob {
  std::function<void()> work;
  QSemaphore done;
  std::exception_ptr error;
};

namespace {

// Set while the pool starts a thread: Qt tells of a thread the system
// refused only in a warning, which is caught here rather than shown.
std::atomic<bool> thread_refused{false};
QtMessageHandler handler_before = nullptr;

void CatchRefusedThread(QtMsgType type, const QMessageLogContext& context,
                        const QString& message) {
  if (message.startsWith("QThread::start: Thread creation error")) {
    thread_refused = true;
  } else if (handler_before) {
    handler_before(type, context, message);
  }
}

void StopImageThreads();

// How many threads image work may take: one a core up to four, which draw
// a class's pictures as fast as its runs come back while each thread
// more holds memory of its own; or one alone when the process's address
// space is limited, where a thread Qt's pool cannot start is kept by the
// pool and waited for for ever when it ends.
int MostImageThreads() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    return 1;
  }
  return std::clamp(QThread::idealThreadCount(), 1, 4);
}

// Whether the system starts a thread now. Qt's pool keeps a thread the
// system refused, and waits for it for ever when the pool ends; so before
// one more is asked of it, one is made and let go here.
bool CanStartThread() {
  try {
    std::thread([] {}).join();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

// Threads of Qt's pool, taken for good, that do the image work handed to
// them in turn. Taken rather than borrowed job by job: the pool starts a
// new thread for a job that comes while its last thread is still between
// jobs, and that start may be refused. One more is taken only while more
// jobs wait or run than there are threads.
class ImageThreads {
 public:
  ImageThreads() = default;
  ImageThreads(const ImageThreads&) = delete;
  ImageThreads& operator=(const ImageThreads&) = delete;
  // Made after Qt's pool, so gone before it: the pool waits for its threads
  // when it goes.
  ~ImageThreads() { Stop(); }

  // Lets the threads go back to the pool, which an application waits for
  // when it ends; the next work takes them again.
  void Stop() {
    int running = 0;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (running_ == 0) return;
      stop_ = true;
      running = running_;
    }
    wake_.notify_all();
    ended_.acquire(running);
    const std::lock_guard<std::mutex> lock(mutex_);
    refused_ = false;
    running_ = 0;
    stop_ = false;
    watched_by_ = nullptr;
  }

  void Add(const std::shared_ptr<QtImageJob>& job) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      const int wanted = static_cast<int>(jobs_.size()) + working_ + 1;
      if (running_ == 0 && !refused_) {
        Start();
      } else if (wanted > running_ && !refused_ &&
                 running_ < MostImageThreads()) {
        if (CanStartThread()) {
          Start();
        } else {
          refused_ = true;
        }
      }
      if (running_ == 0) {
        throw QtImageWorkError(
            "no thread could be started for the pictures (is memory "
            "limited?)");
      }
      WatchApplication();
      jobs_.push_back(job);
    }
    wake_.notify_one();
  }

 private:
  // With mutex_ held.
  void Start() {
    thread_refused = false;
    handler_before = qInstallMessageHandler(CatchRefusedThread);
    QThreadPool::globalInstance()->start([this] { Loop(); });
    qInstallMessageHandler(handler_before);
    // A thread refused is not asked for again until the threads stop.
    if (thread_refused) {
      refused_ = true;
    } else {
      ++running_;
    }
  }

  // An application waits for the pool's threads when it goes, after its
  // post routines have run; one made after the threads started needs the
  // routine as much as one made before.
  void WatchApplication() {
    QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr || application == watched_by_) return;
    qAddPostRoutine(StopImageThreads);
    watched_by_ = application;
  }

  void Loop() {
    for (;;) {
      std::shared_ptr<QtImageJob> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) break;
        job = jobs_.front();
        jobs_.pop_front();
        ++working_;
      }
      try {
        job->work();
      } catch (...) {
        job->error = std::current_exception();
      }
      {
        // Counted free before the job is, so that the next job of the same
        // caller finds this thread and takes no other.
        const std::lock_guard<std::mutex> lock(mutex_);
        --working_;
      }
      job->done.release();
    }
    ended_.release();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<QtImageJob>> jobs_;
  // Threads taken, and jobs they are doing.
  int running_ = 0;
  int working_ = 0;
  bool refused_ = false;
  bool stop_ = false;
  // The application whose end stops the threads; null for none.
  QCoreApplication* watched_by_ = nullptr;
  QSemaphore ended_;
};

ImageThreads& TheImageThreads() {
  // After Qt's pool, so that it goes first.
  QThreadPool::globalInstance();
  static ImageThreads threads;
  return threads;
}

void StopImageThreads() { TheImageThreads().Stop(); }

}  // namespace

QtImageWork::QtImageWork(std::function<void()> work)
    : job_(std::make_shared<QtImageJob>()) {
  job_->work = std::move(work);
  if (QThreadPool::globalInstance()->contains(QThread::currentThread())) {
    try {
      job_->work();
    } catch (...) {
      job_->error = std::current_exception();
    }
    job_->done.release();
    return;
  }
  TheImageThreads().Add(job_);
}

QtImageWork::~QtImageWork() {
  if (!waited_) job_->done.acquire();
}

bool QtImageWork::done() {
  if (!waited_ && job_->done.tryAcquire()) waited_ = true;
  return waited_;
}

void QtImageWork::Wait() {
  if (!waited_) {
    job_->done.acquire();
    waited_ = true;
  }
  if (job_->error) std::rethrow_exception(job_->error);
}

void RunQtImageWork(const std::function<void()>& work) {
  QtImageWork(work).Wait();
}

}  // namespace varnock
