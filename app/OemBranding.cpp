/*
 * Maps an OEM code to one of three fixed tables of branding texts and copies the chosen table into
 * the caller's strings, deriving three registry key paths from it. Codes are compared without
 * regard to case. The default table covers every code not matched explicitly, including two codes
 * that still count as known.
 */
#include "app/OemBranding.h"

namespace
{
// One branding: fixed texts, the last of which names the company key under Software in the
// registry.
struct Branding
{
    const char* supportLabel;
    const char* webAddressText;
    const char* supportContactText;
    const char* salesContactText;
    const char* companyWord;
    const char* productShortCode;
    const char* registryCompany;
};

// The addresses are settings of the build.
const Branding KestrixBranding = {"Support",
                                  "https://support.kestrix.example/",
                                  "https://support.kestrix.example/",
                                  "https://support.kestrix.example/",
                                  "Kestrix",
                                  "KVB",
                                  "Kestrix"};
const Branding MarlowindBranding = {"Support",
                                    "https://www.marlowind.example/",
                                    "support@marlowind.example",
                                    "sales@marlowind.example",
                                    "Marlowind",
                                    "HRN",
                                    "Marlowind"};
const Branding QuorvelantBranding = {"Quorvelant ZUL Forum",
                                     "https://forum.quorvelant.example/",
                                     "Please visit the support site https://support.quorvelant.example/ or write to "
                                     "helpdesk@quorvelant.example.",
                                     "sales@quorvelant.example",
                                     "Quorvelant",
                                     "ZUL",
                                     "Quorvelant"};
} // namespace

bool ChooseOemBranding(const CString& oemCode, CString& supportLabel, CString& webAddressText,
                       CString& supportContactText, CString& salesContactText, CString& companyWord,
                       CString& productShortCode, CString& registryCompany, CString& registryKeyPath,
                       CString& productKeyPath, CString& documentationKeyPath)
{
    const Branding* branding = &QuorvelantBranding;
    if (oemCode.CompareNoCase("Kestrix") == 0)
        branding = &KestrixBranding;
    else if (oemCode.CompareNoCase("HRN") == 0)
        branding = &MarlowindBranding;

    // Every output is written whatever the code, so the caller gets usable texts even when false
    // comes back.
    supportLabel = branding->supportLabel;
    webAddressText = branding->webAddressText;
    supportContactText = branding->supportContactText;
    salesContactText = branding->salesContactText;
    companyWord = branding->companyWord;
    productShortCode = branding->productShortCode;
    registryCompany = branding->registryCompany;
    // Each path extends the one before: a company C and short code P give Software\C, Software\C\P
    // and Software\C\P\Documentation.
    registryKeyPath = CString("Software\\") + registryCompany;
    productKeyPath = registryKeyPath + "\\" + productShortCode;
    documentationKeyPath = productKeyPath + "\\Documentation";

    // Two of these four codes chose no table of their own above, yet they still return true.
    for (const char* known : {"Kestrix", "HRN", "PLX", "ZUL"})
    {
        if (oemCode.CompareNoCase(known) == 0)
            return true;
    }
    return false;
}
