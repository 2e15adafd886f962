#pragma once

#include "loader/FixedText.h"
#include "platform/CString.h"

#include <cstdint>

// Engine messages are formatted into a buffer of this many characters.
using MessageText = FixedText<32768>;

// What the engine learns and decides in one run besides its roads' steps. Every run starts from a fresh one;
// the run's options, its records and its status are kept elsewhere.
struct EngineRunState
{
    // What the repository connection reported.
    CString repositoryServerName;
    CString repositoryDatabaseName;
    CString statementTerminator;
    FixedText<8192> repositoryDbmsText;
    FixedText<8192> repositoryDriverText;
    int32_t repositoryKind = -1;
    bool repositoryIsSqlServer = false;
    bool repositoryIsOracle = false;
    bool repositoryIsDb2 = false;
    bool repositoryIsTeradata = false;

    // The object's texts that the roads read.
    FixedText<64> objectKeyText;
    FixedText<25> objectShortName;
    FixedText<67> objectTablespace;
    FixedText<68> objectTempDatabase;
    FixedText<4003> loadStatement;
    FixedText<4003> loadOptions;
    FixedText<4> loadType;
    FixedText<4> objectTypeInd;
    FixedText<67> objectSchema;

    // The run's messages; the engine reads and writes them under its log lock.
    MessageText messageBuffer;
    FixedText<32768> errorText;
    FixedText<32768> lastMessage;
    FixedText<65536> runLog;

    // The road the run takes, and what it counted.
    bool isFileLoad = false;
    bool isScriptRun = false;
    bool isExtract = false;
    bool isLoad = false;
    bool isExport = false;
    bool isProcessScript = false;
    // scriptInfo was read on the way, so the script step does not read it again.
    bool scriptHeaderRead = false;
    bool interactive = false;
    bool aborted = false;
    bool sshReaderActive = false;
    int32_t rowsRead = 0;
    // As the utility reported it: a count beyond 32 bits is still a count.
    int64_t rowsLoaded = 0;
};
