/*
 * Tests ChooseOemBranding, which takes a code, fills ten CString outputs and returns whether the
 * code is known. Codes match without regard to case, but a trailing space makes a code unknown.
 * Known codes without a row of their own, and unknown codes, get the default texts.
 */
#include "app/OemBranding.h"

#include <gtest/gtest.h>

TEST(ChooseOemBranding, PicksTheRowByCodeWithoutRegardToCase)
{
    struct Case
    {
        const char* code;
        bool known;
        const char* companyWord;
        const char* shortCode;
        const char* supportLabel;
    };
    const Case cases[] = {
        {"Kestrix", true, "Kestrix", "KVB", "Support"},
        {"KESTRIX", true, "Kestrix", "KVB", "Support"},
        {"hrn", true, "Marlowind", "HRN", "Support"},
        {"HRN", true, "Marlowind", "HRN", "Support"},
        // Known codes without a row of their own, and unknown ones, get the maker's texts.
        {"plx", true, "Quorvelant", "ZUL", "Quorvelant ZUL Forum"},
        {"ZUL", true, "Quorvelant", "ZUL", "Quorvelant ZUL Forum"},
        {"", false, "Quorvelant", "ZUL", "Quorvelant ZUL Forum"},
        {"HRN ", false, "Quorvelant", "ZUL", "Quorvelant ZUL Forum"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        CString support, web, supportContact, sales, word, shortCode, company, key, productKey, docKey;
        EXPECT_EQ(ChooseOemBranding(c.code, support, web, supportContact, sales, word, shortCode, company, key,
                                    productKey, docKey),
                  c.known);
        EXPECT_EQ(word, c.companyWord);
        EXPECT_EQ(company, c.companyWord);
        EXPECT_EQ(shortCode, c.shortCode);
        EXPECT_EQ(support, c.supportLabel);
        EXPECT_FALSE(web.IsEmpty());
        EXPECT_FALSE(supportContact.IsEmpty());
        EXPECT_FALSE(sales.IsEmpty());
        EXPECT_EQ(key, CString("Software\\") + c.companyWord);
        EXPECT_EQ(productKey, key + "\\" + c.shortCode);
        EXPECT_EQ(docKey, productKey + "\\Documentation");
    }
}
