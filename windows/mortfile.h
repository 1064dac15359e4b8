// Mortgage files in the window application: a case file read into a mortgage record with
// one message that names the file and the line to blame, a record written as a case file,
// the file dialogs (which tests replace by a hook) and the question before unsaved changes
// are lost.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
struct MORTGAGE_DATA;
struct TermPlan;

// Reads the case file at path over record (which holds the values a file may leave out;
// its anniversary payments are not among them: the file gives all that are not 0).
// False, with the record unchanged and one error message naming the file and, where one
// line is to blame, its number, when the file cannot be read, is refused as the batch
// refuses it, or holds a value the form cannot show again as it is (an interest with more
// than 6 decimals, an amount with more than 2). With changingTerms, the file's plan of changing
// terms is read into it (empty when the file has none; unchanged when the file is refused).
bool readMortgageFile(const QString& path, MORTGAGE_DATA& record, TermPlan* changingTerms = nullptr);
// Writes record with its plan of changing terms as the case file at path; false when the
// write failed (its message was shown, the old file is unchanged).
bool writeMortgageFile(const QString& path, const MORTGAGE_DATA& record, const TermPlan& changingTerms);

// The file dialogs of Open (one or more files) and Save As (one file; ".cas" added to a
// name without an extension). Empty when cancelled.
enum class FileDialogKind { Open, Save };
using FileDialogHook = std::function<QStringList(FileDialogKind kind, const QString& suggested)>;
QStringList askMortgageFiles(QWidget* parent, FileDialogKind kind, const QString& suggested);
// Installs a hook that answers the file dialogs instead (none: the real dialogs); returns
// the previous one.
FileDialogHook setFileDialogHook(FileDialogHook hook);

// Save As: the full path of the file chosen, none when the dialog was cancelled. The dialog
// suggests current, or for a form without a file window's title with ".cas" in the current
// folder.
std::optional<QString> askSaveAsPath(QWidget* parent, const QString& current, const QWidget* window);

// The file at path has changes that were not saved: Save, Discard or Cancel the closing.
enum class UnsavedChangesAnswer { Save, Discard, Cancel };
UnsavedChangesAnswer askSaveChanges(const QString& path);
