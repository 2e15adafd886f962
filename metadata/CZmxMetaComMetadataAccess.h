#pragma once

#include "metadata/MetadataReferenceTokenReplacer.h"

class CZmxMetaCom;

// The repository reader's answers to the object-name token replacer. Built on the stack for one
// substitution; it holds the reader, not owns it.
class CZmxMetaComMetadataAccess final : public Quorvelant::MetadataReferenceTokenReplacer::MetadataAccess
{
public:
    explicit CZmxMetaComMetadataAccess(CZmxMetaCom& reader) : reader(&reader) {}

    CString GetObjectSchema(const structZmxObject& object) override;
    bool LookUpObject(structZmxObject& object, bool quiet, bool basicOnly, bool resolveDatabase) override;
    bool GetIndexStorage(structZmxStorageProperties& properties, bool option) override;
    bool GetConnectionDatabase(int connectKey, CString& database) override;
    // The display-data row limit of the replacer's "$MAXDISPLAYDATA$".
    int GetMaxDisplayData() override { return 100; }

private:
    CZmxMetaCom* reader;
};
