#pragma once

#include "platform/CString.h"

// Picks the branding texts for an OEM code (the private-build text of the version block), compared without
// regard to case; any other code gets the maker's own texts. True for the codes this build knows.
bool ChooseOemBranding(const CString& oemCode, CString& supportLabel, CString& webAddressText,
                       CString& supportContactText, CString& salesContactText, CString& companyWord,
                       CString& productShortCode, CString& registryCompany, CString& registryKeyPath,
                       CString& productKeyPath, CString& documentationKeyPath);
