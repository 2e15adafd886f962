/*
 * Resets a connection record in place: the five integer fields go to zero, the target-key set is
 * emptied and fourteen row texts are cleared.
 */
#include "metadata/records/structZmxConnection.h"

void ResetConnectionRecord(structZmxConnection& connection)
{
    connection.connectKey = 0;
    connection.connectionType = 0;
    connection.wizardSetKey = 0;
    connection.dbTypeInd = 0;
    connection.databaseType = 0;
    // Cleared because a set would otherwise keep the previous connection's keys.
    connection.targetKeys.clear();
    for (CString* text : {&connection.name, &connection.method, &connection.hostId, &connection.dblinkId,
                          &connection.databaseId, &connection.odbcSource, &connection.workDir, &connection.databaseHome,
                          &connection.preLoginAction, &connection.loginPrompt, &connection.passwordPrompt,
                          &connection.postLoginAction, &connection.commandPrompt, &connection.server})
    {
        text->Empty();
    }
}
