#include "simulation/qt_image_work.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

namespace varnock {
namespace {

struct Job {
  std::function<void()> work;
  QSemaphore done;
  std::exception_ptr error;
};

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

void StopImageThread();

// One thread of Qt's pool, taken for good, that does the image work handed
// to it in turn. Taken rather than borrowed job by job: the pool starts a
// new thread for a job that comes while its last thread is still between
// jobs, and that start may be refused.
class ImageThread {
 public:
  ImageThread() = default;
  ImageThread(const ImageThread&) = delete;
  ImageThread& operator=(const ImageThread&) = delete;
  // Made after Qt's pool, so gone before it: the pool waits for its threads
  // when it goes.
  ~ImageThread() { Stop(); }

  // Lets the thread go back to the pool, which an application waits for
  // when it ends; the next work takes one again.
  void Stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!running_) return;
      stop_ = true;
    }
    wake_.notify_one();
    ended_.acquire();
    const std::lock_guard<std::mutex> lock(mutex_);
    asked_ = false;
    running_ = false;
    stop_ = false;
    watched_by_ = nullptr;
  }

  void Run(const std::function<void()>& work) {
    // The job owns its state, and waits in the queue until taken.
    const auto job = std::make_shared<Job>();
    job->work = work;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!asked_) Start();
      if (!running_) {
        throw QtImageWorkError(
            "no thread could be started for the pictures (is memory "
            "limited?)");
      }
      WatchApplication();
      jobs_.push_back(job);
    }
    wake_.notify_one();
    job->done.acquire();
    if (job->error) std::rethrow_exception(job->error);
  }

 private:
  void Start() {
    asked_ = true;
    thread_refused = false;
    handler_before = qInstallMessageHandler(CatchRefusedThread);
    QThreadPool::globalInstance()->start([this] { Loop(); });
    qInstallMessageHandler(handler_before);
    running_ = !thread_refused;
  }

  // An application waits for the pool's threads when it goes, after its
  // post routines have run; one made after the thread started needs the
  // routine as much as one made before.
  void WatchApplication() {
    QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr || application == watched_by_) return;
    qAddPostRoutine(StopImageThread);
    watched_by_ = application;
  }

  void Loop() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) break;
        job = jobs_.front();
        jobs_.pop_front();
      }
      try {
        job->work();
      } catch (...) {
        job->error = std::current_exception();
      }
      job->done.release();
    }
    ended_.release();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> jobs_;
  bool asked_ = false;
  bool running_ = false;
  bool stop_ = false;
  // The application whose end stops the thread; null for none.
  QCoreApplication* watched_by_ = nullptr;
  QSemaphore ended_;
};

ImageThread& TheImageThread() {
  // After Qt's pool, so that it goes first.
  QThreadPool::globalInstance();
  static ImageThread thread;
  return thread;
}

void StopImageThread() { TheImageThread().Stop(); }

}  // namespace

void RunQtImageWork(const std::function<void()>& work) {
  if (QThreadPool::globalInstance()->contains(QThread::currentThread())) {
    work();
    return;
  }
  TheImageThread().Run(work);
}

}  // namespace varnock
