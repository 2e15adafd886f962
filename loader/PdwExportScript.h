#pragma once

#include "metadata/records/structZmxColumnList.h"
#include "platform/CString.h"

#include <memory>
#include <vector>

class CZmxMetaCom;
struct structZmxConnection;
struct structZmxExportInfo;
struct structZmxObject;

// The lines of the batch script that exports one SQL Server or Parallel Data Warehouse table into a flat
// file with sqlcmd: a control file with the export SELECT, the export, an optional compression and an
// optional trigger file. The script takes its settings from the ZMX_ variables when they are defined and
// falls back to the values given here. The borrowed records must outlive the object.
class PdwExportScript
{
public:
    PdwExportScript(CZmxMetaCom& metaCom, const CString& generatedBy, const CString& generatedFor,
                    const CString& author, const CString& exportTable, int sequence,
                    const structZmxObject& exportObject, const structZmxExportInfo& exportInfo,
                    const structZmxConnection& exportSourceConnection, const structZmxConnection& exportConnection,
                    const std::unique_ptr<structZmxColumnList>& columnList);

    // Appends the script's lines. False, with errorText set, when the export cannot be written as a
    // script: a routine other than sqlcmd, an empty SELECT, a fixed-width column without a width, or a
    // trigger file that is the export file itself. The lines appended so far stay.
    bool Generate(std::vector<CString>& lines);
    // The export SELECT; empty, with errorText set, when the columns cannot be read or a fixed-width column
    // has no width.
    std::vector<CString> BuildExportSelect(const structZmxExportInfo& exportInfo);
    std::vector<CString> BuildTriggerSelect(const structZmxExportInfo& exportInfo);

    CString errorText;

private:
    // False, with errorText naming the field, when a repository text holds a character that no batch line
    // can hold as data (a line end above all), or that the script would act on where it expands the text.
    bool RefuseUnsafeTexts();

    CString generatedBy;
    CString generatedFor;
    CString author;
    CString exportTable;
    CZmxMetaCom& metaCom;
    std::unique_ptr<structZmxColumnList> columnList;
    int sequence;
    const structZmxObject& exportObject;
    const structZmxExportInfo& exportInfo;
    const structZmxConnection& exportSourceConnection;
    const structZmxConnection& exportConnection;
};
