/*
 * Creates the eight windows in a fixed order, records each in the shared context, and shows the
 * main window.
 */
#include "windows/Program.h"

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"
#include "windows/WindowsTexts1.h"

namespace twindir {

void CreateWindows(toolkit::Application& application, ProgramContext& context) {
  application.SetTitle(std::string(texts1::ApplicationTitle));
  // The main window is created first, so its creation handler still sees the other pointers as
  // null.
  context.Form1 = &application.CreateForm<TForm1>(context);
  context.main_window = context.Form1;
  context.Form2 = &application.CreateForm<TForm2>(context);
  context.Form3 = &application.CreateForm<TForm3>(context);
  context.Form4 = &application.CreateForm<TForm4>(context);
  context.Form5 = &application.CreateForm<TForm5>(context);
  context.Form6 = &application.CreateForm<TForm6>(context);
  context.Form7 = &application.CreateForm<TForm7>(context);
  context.Form8 = &application.CreateForm<TForm8>(context);
  // An update run can open both undefined-folder windows: neither may hide
  // the other's buttons.
  context.Form6->KeepClearOf(*context.Form7);
  // Each undefined-folder window is told about the other, in both directions.
  context.Form7->KeepClearOf(*context.Form6);
}

void StartProgram(toolkit::Application& application, ProgramContext& context) {
  CreateWindows(application, context);
  application.ShowMainForm();
}

}  // namespace twindir
