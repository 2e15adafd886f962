// The per-object driver: repository connection, object look-up and the road the object takes.
#include "loader/CLoader.h"

#include "loader/IView.h"
#include "loader/TargetOperations.h"
#include "metadata/CZmxMetaCom.h"

#include <cstdio>

void CLoader::ProcessObject()
{
    if (!ConnectODBCDW())
    {
        FailRun();
        return;
    }
    metaCom = std::make_unique<CZmxMetaCom>();
    targetOperations = std::make_unique<Quorvelant::TargetAccess::TargetOperations>(*frameView);
    metaCom->targetOperations = targetOperations.get();
    targetOperations->metaCom = metaCom.get();

    // The object is always found by its name; a key given on the command line is not used.
    isProcessScript = false;
    object.name = objectName;
    object.objKey = 0;
    if (metaCom->FindObject(object, false, false) != Found)
    {
        LogFormat(2, "Unable to locate the object %s", objectName.GetString());
        LogFormat(2, "%s", metaCom->lastStatement.GetString());
        FailRun();
        DisconnectMetadata();
        return;
    }
    std::snprintf(objectKeyText.data(), decltype(objectKeyText)::Capacity, "%d", object.objKey);
    if (object.objType == 0 || object.objKey == 0)
    {
        LogFormat(2, "Unable to locate the object %s", objectName.GetString());
        FailRun();
        DisconnectMetadata();
        return;
    }

    LogFormat(2, "The action %s of object %s (type %d) is not available yet.", action.GetString(),
              objectName.GetString(), object.objType);
    FailRun();
    DisconnectMetadata();
}
