/*
 * Answers the token replacer's metadata questions by passing each one straight to the CZmxMetaCom
 * reader it was built with.
 */
#include "metadata/CZmxMetaComMetadataAccess.h"

#include "metadata/CZmxMetaCom.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/records/structZmxStorageProperties.h"

CString CZmxMetaComMetadataAccess::GetObjectSchema(const structZmxObject& object)
{
    return reader->GetObjectSchema(object);
}

bool CZmxMetaComMetadataAccess::LookUpObject(structZmxObject& object, bool quiet, bool basicOnly, bool resolveDatabase)
{
    ObjectLookup lookup;
    // Kind 0 is a plain object look-up; kind 1 is used only for source mappings.
    lookup.kind = 0;
    lookup.quiet = quiet;
    lookup.basicOnly = basicOnly;
    lookup.resolveDatabase = resolveDatabase;
    // NotFound and Failed both come back as false.
    return reader->GetObject(object, lookup) == Found;
}

bool CZmxMetaComMetadataAccess::GetIndexStorage(structZmxStorageProperties& properties, bool option)
{
    return reader->GetStorageProperties(properties, option);
}

bool CZmxMetaComMetadataAccess::GetConnectionDatabase(int connectKey, CString& database)
{
    return reader->GetConnectionDatabase(connectKey, database);
}
