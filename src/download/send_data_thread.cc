/*
 * Runs one transfer on a thread whose function owns the image and callbacks but only refers to the
 * port and queue.
 */
#include "download/send_data_thread.h"

namespace varnock {

SendDataThread::SendDataThread(SerialTransport& port, ReceiveQueue& queue,
                               std::vector<uint8_t> image,
                               TransferProgress progress, Completion completion,
                               TransferTimings timings)
    : thread_([this, &port, &queue, image = std::move(image),
               progress = std::move(progress),
               completion = std::move(completion),
               timings](std::stop_token stop) {
        DownloadProtocol protocol(port, queue, timings, std::move(stop));
        const TransferResult result = protocol.Transfer(image, progress);
        if (completion) completion(result);
        // Set after completion returns, so a true value means the callback is over.
        finished_ = true;
      }) {}

SendDataThread::~SendDataThread() {
  // Without the stop request, the join would last as long as the transfer.
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace varnock
