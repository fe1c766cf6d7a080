/*
 * Shows message boxes, error boxes and the open-file dialog with Qt, parented to the active
 * window. Texts go to Qt as plain text, so markup in them shows literally. The open dialog turns
 * its starting folder into a native one with to_native_, if set, and turns each chosen native path
 * back with to_drive_form_.
 */
#include "toolkit/qt/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "toolkit/ToolkitTexts.h"
#include "toolkit/qt/QtLook.h"

namespace twindir::toolkit::qt {

namespace {

QMessageBox::Icon ToQIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

ModalResult QtDialogs::ShowMessageBox(const MessageBoxRequest& request) {
  // Any button choice other than OKCancel gets an OK button only.
  const bool cancel = request.buttons == MessageButtons::OKCancel;
  QMessageBox box(ToQIcon(request.icon), ToQString(request.caption), ToQString(request.text),
                  cancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  // Only OK counts as OK; Cancel or closing the box counts as Cancel.
  return box.exec() == QMessageBox::Ok ? ModalResult::OK : ModalResult::Cancel;
}

OpenDialogResult QtDialogs::ShowOpenDialog(const OpenDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow());
  // One file need not exist (its folder is what counts); several must.
  dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Without a translator, or when the folder cannot be translated, the dialog opens in its default
  // directory.
  if (!request.initial_folder.empty() && to_native_) {
    if (const std::optional<std::string> folder = to_native_(request.initial_folder))
      dialog.setDirectory(QString::fromStdString(*folder));
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  std::vector<std::string> files;
  for (const QString& native : dialog.selectedFiles()) {
    std::optional<std::string> drive_form = to_drive_form_(native.toStdString());
    if (!drive_form) {
      QMessageBox::warning(QApplication::activeWindow(), QString(),
                           ToQString(texts::FileOutsideDrives) + "\n" + native);
      // One untranslatable file drops the whole selection.
      return std::nullopt;
    }
    files.push_back(std::move(*drive_form));
  }
  if (files.empty()) return std::nullopt;
  return files;
}

void QtDialogs::ShowErrorBox(std::string_view title, std::string_view text) {
  QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace twindir::toolkit::qt
