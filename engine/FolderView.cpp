/*
 * Builds the report rows of a folder view. ViewFolder lists the mirror folder of the selected
 * registered row, and RefreshFolderView lists a given folder again after a change. Both read
 * through ReadFiles, where a folder that cannot be read has no files. They give a row per file, a
 * failed row per left-out name and a count row, or a single no-files row.
 */
#include "engine/FolderView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineTexts.h"
#include "engine/FolderListing.h"
#include "engine/RegisteredFolders.h"
#include "folders/FolderList.h"
#include "platform/PathText.h"
#include "platform/TextFormat.h"

namespace twindir::engine {

namespace {

// A row per file that takes part, a failed row per file that cannot, and
// the count row of the files that take part.
ReportRows FileRows(const FolderFileNames& files, const std::string& folder,
                    std::string_view count_format) {
  ReportRows rows;
  rows.reserve(files.names.size() + files.left_out.size() + 1);
  for (const std::string& name : files.names) rows.push_back({name, "", folder});
  for (const std::string& name : files.left_out)
    rows.push_back({name, std::string(texts::CopyFailedMark), folder});
  rows.push_back(
      {platform::Format(count_format.data(), static_cast<int>(files.names.size())), "", folder});
  return rows;
}

FolderFileNames ReadFiles(const Services& services, std::string_view folder) {
  platform::Result<FolderFileNames> files = ReadFolderFiles(services.fs, services.order, folder);
  // Any read error, not only a missing folder, ends up as an empty listing here.
  return files.ok() ? std::move(files.value()) : FolderFileNames{};
}

bool HasFiles(const FolderFileNames& files) {
  return !files.names.empty() || !files.left_out.empty();
}

ReportRow NoFilesRow(const std::string& folder) {
  return {std::string(texts::NoFilesUpdatedRow), "", folder};
}

}  // namespace

std::optional<FolderView> ViewFolder(const Services& services, const folders::FolderTable& table,
                                     int selected_row, char backup_drive_letter) {
  if (!table.ListLoaded || selected_row < 0 || selected_row >= RegisteredCount(table)) {
    return std::nullopt;
  }
  const std::string& mirror = table.MirrorFolders[selected_row];
  if (!folders::FolderExists(services.fs, mirror)) {
    services.questions.Inform(
        platform::Format(texts::MirrorFolderMissing.data(), mirror.c_str(), backup_drive_letter));
    // A missing mirror is told in a box; a drive-form path is still read and shows its files if
    // any are found, while any other path stops at the no-files row.
    if (!platform::IsDriveFormPath(mirror)) return FolderView{{NoFilesRow(mirror)}, false};
  }
  const FolderFileNames files = ReadFiles(services, mirror);
  if (!HasFiles(files)) return FolderView{{NoFilesRow(mirror)}, false};
  return FolderView{FileRows(files, mirror, texts::FolderViewCountRow), true};
}

ReportRows RefreshFolderView(const Services& services, std::string_view folder,
                             int current_row_count) {
  const std::string folder_text(folder);
  const FolderFileNames files = ReadFiles(services, folder);
  if (HasFiles(files)) return FileRows(files, folder_text, texts::RefreshCountRow);
  // An empty folder keeps the grid's current row count, at least one, with the no-files row on top
  // and blank rows below; 5 rows stay 5, and a count of 0 gives 1.
  ReportRows rows(static_cast<std::size_t>(std::max(current_row_count, 1)));
  rows[0] = NoFilesRow(folder_text);
  return rows;
}

}  // namespace twindir::engine
