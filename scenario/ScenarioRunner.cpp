/*
 * Runs a scenario one line at a time: Run splits the text, parses each line and sends its command
 * through RunCommand to the Run overload for its type, then lets the session handle the events the
 * command caused. Set-up lines (drive, cwd) are refused once start has run, and window lines can
 * only find their forms after start. start builds the file system from the drive map and start
 * directory, wraps it with the free-space map, and hands it to the program with the clock, name
 * order and user folder. The first line that fails ends the run with code 2, and a program that
 * terminates ends it with code 0.
 */
#include "scenario/ScenarioRunner.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Cp932.h"
#include "platform/StartPlace.h"
#include "platform/Utf8Paths.h"
#include "scenario/ScenarioError.h"
#include "scenario/ScenarioFiles.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/Menu.h"
#include "toolkit/StringGrid.h"

namespace twindir::scenario {
namespace {

// Throws a ScenarioError naming `what` and quoting the text when Utf8ToCp932 gives nothing, so a
// text that code page 932 cannot hold fails on its own line.
std::string ToCp932(std::string_view utf8, std::string_view what) {
  std::optional<std::string> cp932 = platform::Utf8ToCp932(utf8);
  if (!cp932)
    throw ScenarioError(std::string(what) +
                        " cannot be written in code page 932: " + std::string(utf8));
  return std::move(*cp932);
}

// Gives the dotted name used in messages: `Form1` for a whole window, `Form1.Button3` for a
// control.
std::string Name(const Target& target) {
  return target.control.empty() ? target.form : target.form + "." + target.control;
}

}  // namespace

// Members are built in declaration order, and this chain depends on it: the recorder wraps the
// printer, the scripted dialogs report to the recorder, and the application is built on those
// dialogs. A session is attached before any line runs.
ScenarioRunner::ScenarioRunner(ProgramStarter starter, toolkit::Session* session, std::ostream& out)
    : starter_(std::move(starter)),
      session_(session),
      printer_(out),
      recorder_(printer_),
      dialogs_(&recorder_),
      application_(dialogs_) {
  if (session_) session_->Attach(application_);
}

// Undoes the constructor's Attach.
ScenarioRunner::~ScenarioRunner() {
  if (session_) session_->Detach();
}

int ScenarioRunner::Run(std::string_view scenario, std::ostream& err) {
  // number counts blank and comment lines too, so the number in an error is the line's number in
  // the file.
  int number = 0;
  for (const std::string_view line : SplitLines(scenario)) {
    ++number;
    std::optional<std::string> failure;
    try {
      const ParsedLine parsed = ParseLine(line);
      if (!parsed.ok()) throw ScenarioError(parsed.error);
      // A blank or comment line has neither a command nor an error, so it is skipped without
      // processing events.
      if (!parsed.command) continue;
      RunCommand(*parsed.command);
      // A headless run has no session, so it has no events to process.
      if (session_) session_->ProcessEvents();
    } catch (const toolkit::UnansweredDialog& unanswered) {
      // A dialog opened with no queued answer ends the run with the dialog's own description.
      failure = unanswered.What();
    } catch (const std::exception& error) {
      // A ScenarioError, or an exception that escaped the program outside
      // a handler: either way this line could not run.
      failure = error.what();
    } catch (...) {
      // Anything else that is thrown also ends the run at this line instead of escaping Run.
      failure = "an exception of an unknown type escaped";
    }
    if (failure) {
      err << "error: " << number << ": " << *failure << std::endl;
      return 2;
    }
    // This is checked after every line, so the lines after the one that ended the program are
    // never parsed.
    if (application_.Terminated()) {
      printer_.PrintUtf8("Application.Ended", "1");
      return 0;
    }
  }
  return 0;
}

void ScenarioRunner::RunCommand(const Command& command) {
  // std::visit chooses the Run overload from the command's alternative, so every Command type
  // needs an overload or this does not compile.
  std::visit([this](const auto& c) { Run(c); }, command);
}

// Drive and cwd settings are only read by start, so setting them later is refused.
void ScenarioRunner::RequireNotStarted(std::string_view command) const {
  if (started_) throw ScenarioError(std::string(command) + " must come before start");
}

toolkit::Form& ScenarioRunner::FindForm(const std::string& name) const {
  // Windows exist only after start, so any lookup before start fails with this message.
  if (!started_) throw ScenarioError("the program has not started");
  toolkit::Form* form = application_.FindForm(name);
  if (form == nullptr) throw ScenarioError("unknown window " + name);
  return *form;
}

toolkit::Component& ScenarioRunner::FindComponent(const Target& target) const {
  // A missing window fails first, inside FindForm, with that message.
  toolkit::Component* component = FindForm(target.form).FindComponent(target.control);
  if (component == nullptr) throw ScenarioError("unknown control " + Name(target));
  return *component;
}

const platform::DriveMap& ScenarioRunner::Drives() {
  // Once any drive line has run, only drives_ is used. Otherwise the user's drive map is built on
  // the first call from the native current directory and kept for the calls after it.
  if (drive_lines_) return drives_;
  if (!user_drives_) user_drives_ = platform::UserDriveMap(platform::NativeCurrentDirectory());
  return *user_drives_;
}

// Where file dialogs open first: the user's home when a drive holds it,
// else the root of C:, as in the program.
std::string ScenarioRunner::UserFolder() { return platform::UserFolder(Drives()); }

std::string ScenarioRunner::StartDirectory() {
  if (cwd_) return *cwd_;
  std::optional<std::string> here = Drives().ToDriveForm(platform::NativeCurrentDirectory());
  // Without a cwd line, the start directory depends on where the runner was launched.
  if (!here) throw ScenarioError("the runner's folder is on no drive: give a cwd line");
  return std::move(*here);
}

void ScenarioRunner::Run(const DriveCommand& command) {
  RequireNotStarted("drive");
  // The folder is made absolute against the runner's current directory and created with its
  // parents, so a drive line can map a folder that does not exist yet.
  const std::string root =
      platform::Utf8FromPath(std::filesystem::absolute(platform::PathFromUtf8(command.native_dir)));
  std::error_code error;
  std::filesystem::create_directories(platform::PathFromUtf8(root), error);
  if (error) throw ScenarioError("cannot create " + root + ": " + error.message());
  drives_.Map(command.letter, root);
  // From now on Drives returns these mappings instead of the user's drives.
  drive_lines_ = true;
}

void ScenarioRunner::Run(const CwdCommand& command) {
  RequireNotStarted("cwd");
  // The path is stored already converted, so a path that code page 932 cannot hold fails on the
  // cwd line and not at start.
  cwd_ = ToCp932(command.path, "the path");
}

void ScenarioRunner::Run(const StartCommand&) {
  if (started_) throw ScenarioError("the program has started already");
  // The file system takes the drives and start directory as they are now, and RequireNotStarted
  // keeps them from changing afterwards.
  system_files_ = platform::OpenFileSystem(Drives(), StartDirectory());
  files_ = std::make_unique<FreeSpaceOverride>(*system_files_, free_bytes_);
  // started_ is set before the starter is called, so it stays set when window creation throws
  // below, and a second start is still refused.
  started_ = true;
  try {
    program_ = starter_(application_, ProgramServices{*files_, clock_, name_order_, UserFolder()});
  } catch (const std::exception& error) {
    // What the program does with an exception from window creation: show
    // it and end.
    application_.ShowException(error);
    application_.Terminate();
  }
}

void ScenarioRunner::Run(const ClickCommand& command) {
  toolkit::Component& component = FindComponent(command.target);
  // Controls and menu items are clicked through their own UserClick. A disabled one prints an
  // `ignored:` record instead, and the scenario goes on.
  if (auto* control = dynamic_cast<toolkit::Control*>(&component)) {
    if (!control->Enabled()) {
      PrintIgnored(command.target);
      return;
    }
    control->UserClick();
  } else if (auto* item = dynamic_cast<toolkit::MenuItem*>(&component)) {
    if (!item->Enabled()) {
      PrintIgnored(command.target);
      return;
    }
    item->UserClick();
  } else {
    throw ScenarioError(Name(command.target) + " cannot be clicked");
  }
}

void ScenarioRunner::Run(const SelectCommand& command) {
  auto* grid = dynamic_cast<toolkit::StringGrid*>(&FindComponent(command.grid));
  if (grid == nullptr) throw ScenarioError(Name(command.grid) + " is not a string grid");
  if (!grid->Enabled()) {
    PrintIgnored(command.grid);
    return;
  }
  // With 3 rows, row 2 is accepted and row 3 is refused with `has no row 3 (3 rows)`.
  if (command.row >= grid->RowCount()) {
    throw ScenarioError(Name(command.grid) + " has no row " + std::to_string(command.row) + " (" +
                        std::to_string(grid->RowCount()) + " rows)");
  }
  grid->UserSelectRow(command.row);
}

void ScenarioRunner::Run(const AnswerCommand& command) {
  // The answer is queued, not given at once: it waits for the next message dialog the program
  // opens, so the answer line must come before the line that opens that dialog.
  dialogs_.QueueAnswer(command.answer == Answer::Ok ? toolkit::ModalResult::OK
                                                    : toolkit::ModalResult::Cancel);
}

void ScenarioRunner::Run(const ChooseCommand& command) {
  // A choose line with no paths queues a cancelled file-open dialog.
  if (command.paths.empty()) {
    dialogs_.QueueOpenResult(std::nullopt);
    return;
  }
  std::vector<std::string> paths;
  // If any one path cannot be converted, the whole line fails and nothing is queued.
  for (const std::string& path : command.paths) paths.push_back(ToCp932(path, "the path"));
  dialogs_.QueueOpenResult(std::move(paths));
}

void ScenarioRunner::Run(const CloseCommand& command) { FindForm(command.form).Close(); }

void ScenarioRunner::PrintIgnored(const Target& target) {
  printer_.PrintLine("ignored: " + Name(target) + " disabled");
}

void ScenarioRunner::Run(const DumpCommand& command) {
  // Each record goes straight to the printer, in the order the form or component lists it.
  const toolkit::PropertyVisitor print = [this](std::string_view name, std::string_view value) {
    printer_.Print(name, value);
  };
  const toolkit::Form& form = FindForm(command.target.form);
  // The third case covers property paths: for `Form1.Button3.Caption` there is no component named
  // `Button3.Caption`, so DumpProperty takes over.
  if (command.target.control.empty()) {
    form.ListProperties(print);
  } else if (const toolkit::Component* component = form.FindComponent(command.target.control)) {
    component->ListProperties(print);
  } else {
    DumpProperty(form, command.target);
  }
}

// `dump Form1.Button3.Caption`, `dump Form1.Caption`: the records of that
// name, and for a name without an index all its indexed records
// (`Cells` gives every `Cells[C,R]`). An indexed record that is not listed
// is empty (a grid lists no empty cell), so it prints with an empty value;
// a whole indexed property with no item listed prints nothing.
void ScenarioRunner::DumpProperty(const toolkit::Form& form, const Target& target) {
  // For `Form1.Button3.Caption`, wanted_indexed is `Form1.Button3.Caption[`. So `Cells` matches
  // `Cells[2,3]` but not `CellsX`.
  const std::string wanted = Name(target);
  const std::string wanted_indexed = wanted + "[";
  bool found = false;
  const toolkit::PropertyVisitor print = [&](std::string_view name, std::string_view value) {
    if (name == wanted || name.starts_with(wanted_indexed)) {
      printer_.Print(name, value);
      found = true;
    }
  };
  // With no dot, the name is a property of the form itself, such as `Caption` in `Form1.Caption`.
  // Otherwise the text before the first dot names the component.
  const std::size_t dot = target.control.find('.');
  const toolkit::Component* component = nullptr;
  if (dot == std::string::npos) {
    form.ListProperties(print);
  } else {
    const std::string component_name = target.control.substr(0, dot);
    component = form.FindComponent(component_name);
    if (component == nullptr)
      throw ScenarioError("unknown control " + target.form + "." + component_name);
    component->ListProperties(print);
  }
  if (found) return;
  // A grid with no non-empty cell lists no Cells record: nothing to print.
  if (component && component->HasIndexedProperty(target.control.substr(dot + 1))) return;
  // Only a name ending in `]`, such as `Form1.Grid1.Cells[2,3]`, can be an unlisted indexed
  // record, and it prints with an empty value.
  if (!wanted.ends_with("]")) throw ScenarioError("unknown control or property " + wanted);
  printer_.PrintUtf8(wanted, "");
}

void ScenarioRunner::Run(const ShotCommand& command) {
  if (session_ == nullptr) throw ScenarioError("shot needs --qt");
  toolkit::Form& form = FindForm(command.form);
  const std::filesystem::path folder = std::filesystem::path(command.file).parent_path();
  std::error_code error;
  // A bare file name has an empty parent and needs no folder.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) throw ScenarioError("cannot create " + folder.string() + ": " + error.message());
  // Pending events are handled first, so the picture shows the window as the earlier lines left
  // it.
  session_->ProcessEvents();
  if (!session_->SaveShot(form, command.file)) {
    throw ScenarioError("cannot save a picture of " + form.Name() + " to " + command.file);
  }
}

void ScenarioRunner::Run(const MkdirCommand& command) {
  // Every file line builds a ScenarioFiles over the current drives. These lines work before and
  // after start.
  ScenarioFiles(Drives()).MakeFolder(command.path);
}

void ScenarioRunner::Run(const FileCommand& command) {
  ScenarioFiles(Drives()).MakeFile(command.path, ToCp932(command.text, "the text"), command.time);
}

void ScenarioRunner::Run(const LineCommand& command) {
  // Each line line appends its converted text followed by CR LF.
  ScenarioFiles(Drives()).AppendToFile(command.path, ToCp932(command.text, "the text") + "\r\n");
}

void ScenarioRunner::Run(const ClockCommand& command) {
  const DateTime& t = command.time;
  // The written fraction of a second is dropped, because LocalTime takes only whole seconds.
  clock_.Fix(platform::LocalTime{t.year, t.month, t.day, t.hour, t.minute, t.second});
}

void ScenarioRunner::Run(const FreeSpaceCommand& command) {
  // The map is keyed by the upper-case letter, so a second line for the same drive replaces the
  // first.
  free_bytes_[command.letter] = command.bytes;
}

void ScenarioRunner::Run(const LsCommand& command) {
  ScenarioFiles(Drives()).PrintListing(command.path, printer_);
}

void ScenarioRunner::Run(const CatCommand& command) {
  ScenarioFiles(Drives()).PrintContents(command.path, printer_);
}

}  // namespace twindir::scenario
