/*
 * Builds a fixed-size dialog that opens a serial port and sends the memo's program over it on a
 * separate thread. Button1Click and Button2Click open and close port_, and Button6Click encodes
 * the text and creates send_thread_. That pointer doubles as the busy flag until
 * SendDataThreadDone, queued back to the window's thread, clears it. Port errors and transfer
 * results are both reported through ShowMessage.
 */
#include "windows/download_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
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
#include "download/port_list.h"
#include "interpreter/program_text.h"

namespace varnock {
namespace {

// Asks for the family by name first, because QFont would silently substitute another, perhaps
// proportional, font for one that is not installed.
QFont DownloadFont() {
  if (QFontDatabase::families().contains("Courier New")) {
    return QFont("Courier New", 14);
  }
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(14);
  return font;
}

// The memo's text exactly as typed: toPlainText() would turn non-breaking
// spaces into blanks and so change the bytes inside a statement.
QString MemoText(const QPlainTextEdit& memo) {
  QString text = memo.document()->toRawText();
  // Block and soft line breaks come as U+2029 and U+2028. As '\n' they fit Latin-1 and no longer
  // force UTF-8 in ProgramTextBytes.
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

}  // namespace

// One character above U+00FF switches the whole text to UTF-8: "é" is the single byte E9 by
// itself, but C3 A9 in a text that also holds "€".
std::string ProgramTextBytes(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0xFF) return text.toUtf8().toStdString();
  }
  return text.toLatin1().toStdString();
}

TFormDownload::TFormDownload(QWidget* parent) : QDialog(parent) {
  FormCreate();
}

TFormDownload::~TFormDownload() {
  // Stops a running transfer before the port and the queue go; its
  // completion is not shown any more.
  send_thread_.reset();
}

// Widgets are made in the order the Tab key visits them: port list, Open, Close, memo, Download,
// Exit. Moving a constructor call changes that order.
void TFormDownload::FormCreate() {
  setObjectName("FormDownload");
  setWindowTitle("VIDIZAV Download");
  setFont(DownloadFont());
  setFixedSize(569, 343);

  Label1 = new QLabel("COM:", this);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setEditable(true);
  // Keeps typed device names out of the list; they remain in the edit field, where Button1Click
  // reads them.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  Button1 = new QPushButton("Open", this);
  Button2 = new QPushButton("Close", this);
  Button2->setEnabled(false);
  Memo2 = new QPlainTextEdit(this);
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Button6 = new QPushButton("Download", this);
  Button5 = new QPushButton("Exit", this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setFormat("%v / %m");
  QSizePolicy keep_place = ProgressBar1->sizePolicy();
  // LabelStatus keeps its width whether the bar is shown or hidden.
  keep_place.setRetainSizeWhenHidden(true);
  ProgressBar1->setSizePolicy(keep_place);
  ProgressBar1->hide();
  LabelStatus = new QLabel(this);
  LabelStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

  Label1->setObjectName("Label1");
  ComboBox1->setObjectName("ComboBox1");
  Button1->setObjectName("Button1");
  Button2->setObjectName("Button2");
  Memo2->setObjectName("Memo2");
  Button6->setObjectName("Button6");
  Button5->setObjectName("Button5");
  ProgressBar1->setObjectName("ProgressBar1");
  LabelStatus->setObjectName("LabelStatus");

  auto* port_row = new QHBoxLayout;
  port_row->addWidget(Label1);
  port_row->addWidget(ComboBox1, 1);
  port_row->addWidget(Button1);
  port_row->addWidget(Button2);
  auto* status_row = new QHBoxLayout;
  status_row->addWidget(LabelStatus, 1);
  status_row->addWidget(ProgressBar1);
  auto* button_row = new QHBoxLayout;
  button_row->addStretch(1);
  button_row->addWidget(Button6);
  button_row->addWidget(Button5);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(port_row);
  layout->addWidget(Memo2, 1);
  layout->addLayout(status_row);
  layout->addLayout(button_row);

  connect(Button1, &QPushButton::clicked, this, &TFormDownload::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TFormDownload::Button2Click);
  connect(Button5, &QPushButton::clicked, this, &TFormDownload::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TFormDownload::Button6Click);

  // Comes last because it needs ComboBox1; the list is filled even before the dialog is first
  // shown.
  RefreshPortList();
}

void TFormDownload::SetProgramText(const QString& text) {
  Memo2->setPlainText(text);
}

void TFormDownload::SetMessageFunction(MessageFunction show) {
  show_message_ = std::move(show);
}

void TFormDownload::SetTransferTimings(TransferTimings timings) {
  timings_ = timings;
}

void TFormDownload::showEvent(QShowEvent* event) {
  // Adapters plugged in since the last showing appear in the list.
  if (!port_.IsOpen()) RefreshPortList();
  QDialog::showEvent(event);
}

void TFormDownload::RefreshPortList() {
  // Saved before clear(), which wipes the edit field as well.
  const QString chosen = ComboBox1->currentText();
  ComboBox1->clear();
  for (const std::string& device : ListSerialPorts()) {
    ComboBox1->addItem(QString::fromStdString(device));
  }
  // The field is editable, so this restores even a device that is gone from the list. With nothing
  // chosen before, the first port added stays current.
  if (!chosen.isEmpty()) ComboBox1->setCurrentText(chosen);
}

// The buttons and the status change only after Open returns; a PortError leaves them untouched.
void TFormDownload::Button1Click() {
  try {
    port_.Open(ComboBox1->currentText().trimmed().toStdString());
  } catch (const PortError& e) {
    // The reason is the box's whole text, so the detail stays empty and no details section
    // appears.
    ShowMessage({DownloadMessage::Kind::kError,
                 QString::fromStdString(e.what()), QString()});
    return;
  }
  LabelStatus->setText(
      QString("%1 open").arg(QString::fromStdString(port_.device())));
  Button1->setEnabled(false);
  Button2->setEnabled(true);
}

void TFormDownload::Button2Click() {
  port_.Close();
  LabelStatus->clear();
  Button1->setEnabled(true);
  Button2->setEnabled(false);
}

// Only hides the dialog: the port stays open and a transfer under way continues, since both belong
// to the object.
void TFormDownload::Button5Click() { done(QDialog::Accepted); }

void TFormDownload::Button6Click() {
  const QString text = MemoText(*Memo2);
  // Returns while an earlier transfer is unfinished, as replacing send_thread_ would destroy it,
  // and when there is nothing to send.
  if (send_thread_ || text.isEmpty()) return;
  std::vector<uint8_t> image =
      EncodeDownloadImage(SplitProgramText(ProgramTextBytes(text)));

  // Old input in the queue or the port would otherwise be read as replies to the new transfer.
  receive_queue_.Clear();
  port_.ClearBuffers();
  Button6->setEnabled(false);
  // Taken before the image is moved into the thread, as is the byte count in the status text.
  const std::size_t blocks = ImageBlockCount(image.size());
  ProgressBar1->setRange(0, static_cast<int>(blocks));
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  LabelStatus->setText(QString("Sending %1 bytes").arg(image.size()));

  // Both callbacks run on the sender thread; the window handles them on its
  // own thread.
  send_thread_ = std::make_unique<SendDataThread>(
      port_, receive_queue_, std::move(image),
      [this](std::size_t sent, std::size_t total) {
        // Copies both counts, because the call runs later on the window's thread, where widgets
        // may be touched.
        QMetaObject::invokeMethod(
            this, [this, sent, total] { ShowProgress(sent, total); },
            Qt::QueuedConnection);
      },
      [this](const TransferResult& result) {
        // Queued so that the thread object is not destroyed from within its own callback; the
        // copied result stays valid after the thread is gone.
        QMetaObject::invokeMethod(
            this, [this, result] { SendDataThreadDone(result); },
            Qt::QueuedConnection);
      },
      timings_);
}

void TFormDownload::ShowProgress(std::size_t sent, std::size_t total) {
  ProgressBar1->setRange(0, static_cast<int>(total));
  ProgressBar1->setValue(static_cast<int>(sent));
}

void TFormDownload::SendDataThreadDone(const TransferResult& result) {
  // Must come before the message, so that a handler which starts another download is not turned
  // away by the busy check.
  send_thread_.reset();
  ProgressBar1->hide();
  const QString text = QString::fromStdString(CompletionText(result));
  const QString reason = QString::fromStdString(result.reason);
  // Gives "text: reason" for a transfer with a reason, else the text alone.
  LabelStatus->setText(reason.isEmpty() ? text : text + ": " + reason);
  Button6->setEnabled(true);
  ShowMessage({DownloadMessage::Kind::kInformation, text, reason});
}

void TFormDownload::ShowMessage(const DownloadMessage& message) {
  // A replacement function takes the message whole, and no box is made.
  if (show_message_) {
    show_message_(message);
    return;
  }
  // A closed dialog still reports a transfer that ends later, over its owner.
  QWidget* owner = isVisible() ? this : parentWidget();
  // Neither blocks nor needs an owner's delete: show() returns at once and the box frees itself on
  // closing.
  auto* box = new QMessageBox(message.kind == DownloadMessage::Kind::kError
                                  ? QMessageBox::Critical
                                  : QMessageBox::NoIcon,
                              QGuiApplication::applicationDisplayName(),
                              message.text, QMessageBox::Ok, owner);
  if (!message.detail.isEmpty()) box->setDetailedText(message.detail);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
}

}  // namespace varnock
