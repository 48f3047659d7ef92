#pragma once

#include <QDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "download/download_protocol.h"
#include "download/receive_queue.h"
#include "download/send_data_thread.h"
#include "download/serial_port.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QShowEvent;

namespace varnock {

/// A message box the download window raises.
struct DownloadMessage {
  enum class Kind { kInformation, kError };
  Kind kind = Kind::kInformation;
  QString text;    ///< the box's text
  QString detail;  ///< the technical reason behind it; empty when none
};

/// Program text as bytes for the robot: Latin-1 when every character fits,
/// else UTF-8.
std::string ProgramTextBytes(const QString& text);

class Settings;

/// The "VIDIZAV Download" dialog: picks and opens a serial port and sends the
/// program in its text pane to the robot on a sender thread. It keeps its
/// port open between showings. The port list shows the ports the system
/// describes first; a failure is told in plain words with the technical
/// reason after them.
class DownloadWindow : public QDialog {
  Q_OBJECT

 public:
  /// Shows a message; the default raises a non-blocking modal box.
  using MessageFunction = std::function<void(const DownloadMessage&)>;

  /// settings keeps the last port opened, when given; it must outlive the
  /// window.
  explicit DownloadWindow(QWidget* parent = nullptr,
                          Settings* settings = nullptr);
  ~DownloadWindow() override;

  /// Replaces the program text to send ("DLoad" passes the editor's lines
  /// joined by CR LF).
  void SetProgramText(const QString& text);

  /// Replaces how messages are shown (tests inspect them instead).
  void SetMessageFunction(MessageFunction show);

  /// Replaces the protocol's waits for later transfers.
  void SetTransferTimings(TransferTimings timings);

  /// Whether a transfer is running.
  bool transferring() const { return send_thread_ != nullptr; }

  /// "Open": opens the port named in the port list.
  void OpenPort();
  /// "Close": closes the port.
  void ClosePort();
  /// "Exit": closes the dialog; a running transfer goes on.
  void Exit();
  /// "Download": encodes the program text and starts the transfer.
  void StartDownload();

 protected:
  /// Refreshes the port list when the port is closed.
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  /// The port list with Open and Close.
  QHBoxLayout* BuildPortRow();
  /// The status line and the progress bar of a transfer.
  QHBoxLayout* BuildStatusRow();
  void RefreshPortList();
  /// The status line's text, which is also its accessible name (empty:
  /// no port open).
  void ShowStatus(const QString& text);
  void ShowProgress(std::size_t sent, std::size_t total);
  void TransferFinished(const TransferResult& result);
  void ShowMessage(const DownloadMessage& message);

  // The controls, owned by the dialog; tests find them by object name.
  QComboBox* port_list_ = nullptr;
  QPushButton* open_button_ = nullptr;
  QPushButton* close_button_ = nullptr;
  QPlainTextEdit* program_text_ = nullptr;
  QPushButton* download_button_ = nullptr;
  QProgressBar* progress_bar_ = nullptr;  ///< data blocks sent
  QLabel* status_label_ = nullptr;        ///< state and last outcome

  ReceiveQueue receive_queue_;
  SerialPort port_{receive_queue_};
  TransferTimings timings_;
  MessageFunction show_message_;
  Settings* settings_;
  // Last, so it is stopped before the port and the queue go.
  std::unique_ptr<SendDataThread> send_thread_;
};

}  // namespace varnock
