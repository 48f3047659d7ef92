/*
 * Runs a dialog that opens a serial port, encodes the program in its text pane into an image and
 * hands that to a SendDataThread working on port_ and receive_queue_. StartDownload creates the
 * thread, and send_thread_ stays set until TransferFinished or the destructor resets it, which
 * blocks a second transfer meanwhile. The thread's callbacks reach the widgets only as queued
 * calls on the window's own thread. OpenPort and ClosePort keep the Open and Close buttons in step
 * with the port. Port errors and transfer outcomes both end in ShowMessage.
 */
#include "windows/download/download_window.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QVBoxLayout>
#include <vector>

#include "download/download_image.h"
#include "interpreter/program_text.h"
#include "windows/common/fonts.h"
#include "windows/common/settings.h"
#include "windows/download/download_messages.h"
#include "windows/download/port_choices.h"

namespace varnock {
namespace {

// Set on the dialog itself, so its child widgets inherit it; only the status line picks a smaller
// size.
QFont DownloadFont() {
  QFont font = CourierOrFixedFont();
  font.setPointSize(14);
  return font;
}

// The pane's text exactly as typed: toPlainText() would turn non-breaking
// spaces into blanks and so change the bytes inside a statement.
QString TypedText(const QPlainTextEdit& pane) {
  // The raw text parts blocks with U+2029 and soft line breaks with U+2028. Both lie above 0xFF,
  // so left in place they would push each program of two or more lines into UTF-8 in
  // ProgramTextBytes.
  QString text = pane.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

}  // namespace

// The choice holds for the whole text, never for single characters: "é" alone is the byte E9, but
// in a text that also has "€" (U+20AC) it becomes C3 A9.
std::string ProgramTextBytes(const QString& text) {
  for (const QChar c : text) {
    // QChar is a UTF-16 unit. A character outside the basic plane comes as two surrogates from
    // 0xD800 up, so it leads to UTF-8 as well.
    if (c.unicode() > 0xFF) return text.toUtf8().toStdString();
  }
  return text.toLatin1().toStdString();
}

DownloadWindow::DownloadWindow(QWidget* parent, Settings* settings)
    : QDialog(parent), settings_(settings) {
  BuildLayout();
}

DownloadWindow::~DownloadWindow() {
  // Stops a running transfer before the port and the queue go; its
  // completion is not shown any more.
  send_thread_.reset();
}

// The order of creation gives the tab order, so the port row is built before the pane and the
// buttons. The row builders also set the member pointers that the connections below use, and must
// run before them.
void DownloadWindow::BuildLayout() {
  setObjectName("FormDownload");
  setWindowTitle(tr("VIDIZAV Download"));
  setFont(DownloadFont());
  setFixedSize(569, 343);

  // Made in tab order.
  QHBoxLayout* port_row = BuildPortRow();
  program_text_ = new QPlainTextEdit(this);
  program_text_->setObjectName("Memo2");
  program_text_->setAccessibleName(tr("Program to send"));
  program_text_->setAccessibleDescription(
      tr("The program's lines as the robot receives them"));
  program_text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  program_text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  program_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  download_button_ = new QPushButton(tr("Download"), this);
  download_button_->setObjectName("Button6");
  download_button_->setAccessibleDescription(
      tr("Send the program to the robot through the open port"));
  auto* exit_button = new QPushButton(tr("Exit"), this);
  exit_button->setObjectName("Button5");
  exit_button->setAccessibleDescription(
      tr("Close this window; a transfer under way goes on"));
  auto* button_row = new QHBoxLayout;
  button_row->addStretch(1);
  button_row->addWidget(download_button_);
  button_row->addWidget(exit_button);
  QHBoxLayout* status_row = BuildStatusRow();
  // Installed on the dialog; the rows, which have no parent until now, pass to it through
  // addLayout.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(port_row);
  layout->addWidget(program_text_, 1);
  layout->addLayout(status_row);
  layout->addLayout(button_row);

  connect(open_button_, &QPushButton::clicked, this, &DownloadWindow::OpenPort);
  connect(close_button_, &QPushButton::clicked, this,
          &DownloadWindow::ClosePort);
  connect(exit_button, &QPushButton::clicked, this, &DownloadWindow::Exit);
  connect(download_button_, &QPushButton::clicked, this,
          &DownloadWindow::StartDownload);
  // The port list is filled when the window shows: asking the system for
  // its ports takes a noticeable moment, which start-up need not wait for.
}

// Returns a row without a parent, which the caller must add to a layout. Its widgets already
// belong to the dialog.
QHBoxLayout* DownloadWindow::BuildPortRow() {
  auto* port_label = new QLabel(tr("COM:"), this);
  port_label->setObjectName("Label1");
  port_list_ = new QComboBox(this);
  port_list_->setObjectName("ComboBox1");
  port_list_->setAccessibleName(tr("Serial port"));
  port_list_->setAccessibleDescription(
      tr("The port the robot's cable is plugged into"));
  port_list_->setEditable(true);
  // Text typed for a port that is not listed stays in the edit field and is not added as an item,
  // so the items keep to those RefreshPortList made, each with its device as data.
  port_list_->setInsertPolicy(QComboBox::NoInsert);
  port_list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  open_button_ = new QPushButton(tr("Open"), this);
  open_button_->setObjectName("Button1");
  open_button_->setAccessibleDescription(tr("Open the chosen serial port"));
  close_button_ = new QPushButton(tr("Close"), this);
  close_button_->setObjectName("Button2");
  close_button_->setAccessibleDescription(tr("Close the serial port"));
  // The port starts closed. From here on OpenPort and ClosePort switch the two buttons in opposite
  // directions.
  close_button_->setEnabled(false);
  auto* row = new QHBoxLayout;
  row->addWidget(port_label);
  row->addWidget(port_list_, 1);
  row->addWidget(open_button_);
  row->addWidget(close_button_);
  return row;
}

QHBoxLayout* DownloadWindow::BuildStatusRow() {
  progress_bar_ = new QProgressBar(this);
  progress_bar_->setObjectName("ProgressBar1");
  progress_bar_->setAccessibleName(tr("Blocks sent"));
  progress_bar_->setAccessibleDescription(
      tr("How many of the program's data blocks the robot has received"));
  progress_bar_->setFormat("%v / %m");
  QSizePolicy keep_place = progress_bar_->sizePolicy();
  // The hidden bar keeps its space, so the status text beside it does not wrap anew when a
  // transfer starts or ends.
  keep_place.setRetainSizeWhenHidden(true);
  progress_bar_->setSizePolicy(keep_place);
  progress_bar_->hide();
  status_label_ = new QLabel(this);
  status_label_->setObjectName("LabelStatus");
  status_label_->setAccessibleDescription(
      tr("Whether the port is open, and how the last transfer ended"));
  // Needs status_label_ to exist. The empty text also sets the accessible name to the "No port
  // open" wording from the start.
  ShowStatus({});
  status_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A failure's whole explanation shows, over as many lines as it needs and
  // in a smaller type, so that the program text keeps its room.
  status_label_->setWordWrap(true);
  QFont status_font = status_label_->font();
  status_font.setPointSize(10);
  status_label_->setFont(status_font);
  auto* row = new QHBoxLayout;
  row->addWidget(status_label_, 1);
  row->addWidget(progress_bar_);
  return row;
}

void DownloadWindow::SetProgramText(const QString& text) {
  program_text_->setPlainText(text);
}

void DownloadWindow::SetMessageFunction(MessageFunction show) {
  show_message_ = std::move(show);
}

void DownloadWindow::SetTransferTimings(TransferTimings timings) {
  timings_ = timings;
}

void DownloadWindow::showEvent(QShowEvent* event) {
  // Adapters plugged in since the last showing appear in the list.
  if (!port_.IsOpen()) RefreshPortList();
  QDialog::showEvent(event);
}

// Refills the list without losing what the user chose or typed, even when that device is no longer
// reported.
void DownloadWindow::RefreshPortList() {
  // Read before clear(), which empties the edit field too. Reducing it to the device lets an entry
  // match again when its description has changed.
  const QString shown = DeviceOfPortText(port_list_->currentText());
  const std::vector<PortChoice> choices = SerialPortChoices();
  port_list_->clear();
  for (const PortChoice& choice : choices) {
    port_list_->addItem(PortChoiceText(choice), choice.device);
  }
  const QString device = PortToShow(
      choices, shown, settings_ != nullptr ? settings_->serial_port() : "");
  // Searches the device stored with each item, not the visible text, so "/dev/ttyUSB0" finds
  // "/dev/ttyUSB0 (FT232R USB UART)". The result is -1 for a device that is not listed, which is
  // then shown as typed text.
  const int index = port_list_->findData(device);
  if (index >= 0) {
    port_list_->setCurrentIndex(index);
  } else {
    port_list_->setCurrentText(device);
  }
}

// A PortError leaves the buttons, the status line and the stored setting as they were; they change
// only once the port is open.
void DownloadWindow::OpenPort() {
  try {
    port_.Open(DeviceOfPortText(port_list_->currentText()).toStdString());
  } catch (const PortError& e) {
    const QString reason = QString::fromStdString(e.what());
    // The text already holds the explanation with its reason, so ShowMessage adds nothing to a
    // kError message; the bare reason goes along for a replacement message function.
    ShowMessage({DownloadMessage::Kind::kError, ExplainDownloadFailure(reason),
                 reason});
    return;
  }
  if (settings_ != nullptr) {
    settings_->SetSerialPort(QString::fromStdString(port_.device()));
  }
  ShowStatus(tr("%1 open").arg(QString::fromStdString(port_.device())));
  open_button_->setEnabled(false);
  close_button_->setEnabled(true);
}

void DownloadWindow::ClosePort() {
  port_.Close();
  ShowStatus({});
  open_button_->setEnabled(true);
  close_button_->setEnabled(false);
}

// Hides the dialog but destroys nothing: the port and the sender thread are members and live on
// until the destructor.
void DownloadWindow::Exit() { done(QDialog::Accepted); }

void DownloadWindow::StartDownload() {
  const QString text = TypedText(*program_text_);
  // A set send_thread_ means a transfer whose end has not been handled yet; assigning a new one
  // would destroy it midway. An empty pane ends here without a message.
  if (send_thread_ || text.isEmpty()) return;
  std::vector<uint8_t> image =
      EncodeDownloadImage(SplitProgramText(ProgramTextBytes(text)));

  // Drops bytes left from before, in the queue and in the port, so that the new transfer does not
  // read them as the robot's answers.
  receive_queue_.Clear();
  port_.ClearBuffers();
  download_button_->setEnabled(false);
  // The image's size must be read here and for the status text below, before the image is moved
  // into the thread.
  const std::size_t blocks = ImageBlockCount(image.size());
  progress_bar_->setRange(0, static_cast<int>(blocks));
  progress_bar_->setValue(0);
  progress_bar_->show();
  ShowStatus(tr("Sending %1 bytes").arg(image.size()));

  // Both callbacks run on the sender thread; the window handles them on its
  // own thread.
  send_thread_ = std::make_unique<SendDataThread>(
      port_, receive_queue_, std::move(image),
      [this](std::size_t sent, std::size_t total) {
        // The numbers are captured by value because the call runs later. With the window as
        // context, Qt drops calls still waiting when the window is destroyed.
        QMetaObject::invokeMethod(
            this, [this, sent, total] { ShowProgress(sent, total); },
            Qt::QueuedConnection);
      },
      [this](const TransferResult& result) {
        // It has to be queued: TransferFinished destroys the thread object, which must not happen
        // from inside that thread's own callback. The result is copied, so it outlives the thread.
        QMetaObject::invokeMethod(
            this, [this, result] { TransferFinished(result); },
            Qt::QueuedConnection);
      },
      timings_);
}

void DownloadWindow::ShowStatus(const QString& text) {
  status_label_->setText(text);
  status_label_->setAccessibleName(text.isEmpty() ? tr("No port open") : text);
}

// Takes the range from the sender's own total on each call, so the bar follows the thread even if
// that differs from the count set at the start.
void DownloadWindow::ShowProgress(std::size_t sent, std::size_t total) {
  progress_bar_->setRange(0, static_cast<int>(total));
  progress_bar_->setValue(static_cast<int>(sent));
}

// Frees the thread first, so transferring() is already false and a new download can start by the
// time the message function is called.
void DownloadWindow::TransferFinished(const TransferResult& result) {
  send_thread_.reset();
  progress_bar_->hide();
  const QString text = QString::fromStdString(CompletionText(result));
  const QString reason = QString::fromStdString(result.reason);
  // A transfer with no reason shows the completion text alone; otherwise the explanation follows
  // it after a full stop.
  ShowStatus(reason.isEmpty() ? text
                              : text + ". " + ExplainDownloadFailure(reason));
  download_button_->setEnabled(true);
  ShowMessage({DownloadMessage::Kind::kInformation, text, reason});
}

void DownloadWindow::ShowMessage(const DownloadMessage& message) {
  if (show_message_) {
    show_message_(message);
    return;
  }
  // A closed dialog still reports a transfer that ends later, over its owner.
  QWidget* owner = isVisible() ? this : parentWidget();
  // The whole reason shows in the box itself, plain words first.
  QString text = message.text;
  // Only transfer outcomes need the explanation added here, since OpenPort puts it into the text
  // of its errors itself.
  if (message.kind == DownloadMessage::Kind::kInformation &&
      !message.detail.isEmpty()) {
    text += "\n\n" + ExplainDownloadFailure(message.detail);
  }
  // Shown with show() and not exec(), so this returns at once and queued calls keep running. The
  // box deletes itself when closed, so no pointer to it is kept.
  auto* box = new QMessageBox(message.kind == DownloadMessage::Kind::kError
                                  ? QMessageBox::Critical
                                  : QMessageBox::NoIcon,
                              windowTitle(), text, QMessageBox::Ok, owner);
  box->setObjectName("DownloadMessageBox");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
}

}  // namespace varnock
