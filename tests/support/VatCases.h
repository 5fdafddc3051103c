// Bookings of one tax account each, in March 2013, with what the books make of them worked out by hand: what is
// stored, what the pre-return declares, what the VAT lists, the statements and the EÜR show. The booking window's tests
// type them, the reports' tests store them as the window stores them; both read the same figures.
#pragma once

#include "platform/Decimal.h"
#include "rules/BO_EUER.h"

#include <array>
#include <vector>

struct VatCase {
    int taxAccount, counter;
    double amount, rate;
    int flatRate;
    /// The share of sphere I, which is not liable to VAT; the rest lies in W.
    double inI = 0;
    /// Stored: base, VAT, input VAT.
    std::array<double, 3> stored;
    /// The rows of the March return that declare anything, and what is owed: "Kz81=100,00 Kz83=19,00".
    const char* declared;
    /// The output-VAT journal's VAT; the input-VAT journal's deductible input VAT and what it lists as not
    /// deductible; the non-deductible list; the tax-free list.
    std::array<double, 5> lists;
    /// The EÜR of the year: VAT received (6000601), input VAT (6005001) and VAT paid to the tax office (6005101).
    std::array<double, 3> euer;
    /// The input VAT deducted, as the ledger and the cost distribution show it: the ledger leaves out the information
    /// bookings that carry the deduction of the tax owed on a purchase, the cost distribution counts them.
    std::array<double, 2> deducted{};
    /// The tax account of the booking that the window generates beside it, or 0; the window refuses the case, or
    /// it opens windows of its own (an asset), where it is -1.
    int generated = 0;
    /// A caution that the window must not raise.
    const char* unsaid = nullptr;
};

/// The EÜR's VAT of the year, as `VatCase::euer` holds it.
inline std::array<double, 3> euerVat()
{
    EuerBO& euer = EuerBO::getInstance();
    return {roundToCents(euer.getEuerSumme("6000601")), roundToCents(euer.getEuerSumme("6005001")),
            roundToCents(euer.getEuerSumme("6005101"))};
}

namespace VatCautions {
inline constexpr const char* Correction = "zu Ihren Ungunsten";
inline constexpr const char* Doubt = "prüfen Sie hier den Vorsteuerabzug";
} // namespace VatCautions

// By hand: 119,00 at 19 % hold 100,00 and 19,00, whose flat-rate input VAT is 7 % of 100,00 (§ 23a UStG). Of 119,00
// with the tax owed on top (§ 1a, § 13b UStG) 19 % are 22,61, owed and deducted alike.
// clang-format off
inline const std::vector<VatCase> VatCases = {
    // Under the flat rate a tax account of turnover makes a sale against an expense, or an asset, too, and its
    // flat-rate input VAT follows.
    {910, 610,  119,  19, 1, 0,  { 100,  19,  7}, "Kz81=100,00 Kz63=7,00 Kz83=12,00",    { 19, 0, 0, 0, 0}, { 19,   0,   0}, {}, 935},
    {910, 550, -119,  19, 1, 0,  {-100, -19, -7}, "Kz81=-100,00 Kz63=-7,00 Kz83=-12,00", {-19, 0, 0, 0, 0}, {-19,   0,   0}, {}, 935},
    {911, 610,  107,   7, 1, 0,  { 100,   7,  7}, "Kz86=100,00 Kz63=7,00 Kz83=0,00",     {  7, 0, 0, 0, 0}, {  7,   0,   0}, {}, 935},
    {909, 550, -116,  16, 1, 0,  {-100, -16, -7}, "Kz35=-100,00 Kz36=-16,00 Kz63=-7,00 Kz83=-9,00", {-16, 0, 0, 0, 0}, {-16,   0,   0}, {}, 935},
    {909, 990, -116,  16, 1, 0,  {-100, -16, -7}, "Kz35=-100,00 Kz36=-16,00 Kz63=-7,00 Kz83=-9,00", {-16, 0, 0, 0, 0}, {-16,   0,   0}, {}, -1},
    // Half in the sphere not liable to VAT: that half is turnover free of VAT, without flat-rate input VAT.
    {910, 610,  119,  19, 1, 50, {  50, 9.5, 3.5}, "Kz81=50,00 Kz63=3,50 Kz83=6,00",     {9.5, 0, 0, 0, 59.5}, {9.5,   0,   0}, {}, 935},
    // Without the flat rate the same figures, but for the flat rate. Money out on a tax account of turnover is money
    // paid back on a sale, not input VAT.
    {910, 610,  119,  19, 0, 0,  { 100,  19,  0}, "Kz81=100,00 Kz83=19,00",              { 19, 0, 0, 0, 0}, { 19,   0,   0}},
    {910, 500, -119,  19, 0, 0,  {-100, -19,  0}, "Kz81=-100,00 Kz83=-19,00",            {-19, 0, 0, 0, 0}, {-19,   0,   0}, {}, 0, VatCautions::Doubt},
    // A sale on the flat-rate account that came in beside the flat rate declares no flat-rate input VAT; a purchase
    // there deducts none of its input VAT, and neither do the journals. The window refuses the account beside the
    // flat rate; an older version stored it.
    {935, 500,  119,  19, 0, 0,  { 100,  19,  0}, "Kz81=100,00 Kz83=19,00",              { 19, 0, 0, 0, 0}, { 19,   0,   0}, {}, -1},
    {935, 610, -119,  19, 0, 0,  {   0,   0,  0}, "Kz83=0,00",                           {  0, 0, 19, 19, 0}, {  0,   0,   0}, {}, -1},
    {935, 550,  119,  19, 0, 0,  {   0,   0,  0}, "Kz83=0,00",                           {  0, 0, -19, -19, 0}, {  0,   0,   0}, {}, -1},
    // Money back on a purchase lowers the input VAT, against an income, 881 or an asset as against an expense. Of an
    // asset the statements take as input VAT only what was paid with its price.
    {930, 500,  119,  19, 0, 0,  { 100,   0, 19}, "Kz66=-19,00 Kz83=19,00",              {  0, -19, 0, 0, 0}, {  0, -19,   0}, {-19, -19}},
    {931, 881,  119,  19, 0, 0,  { 100,   0, 19}, "Kz61=-19,00 Kz83=19,00",              {  0, -19, 0, 0, 0}, {  0, -19,   0}, {-19, -19}},
    {936, 881,  119,  19, 0, 0,  { 100,   0, 19}, "Kz67=-19,00 Kz83=19,00",              {  0, -19, 0, 0, 0}, {  0, -19,   0}, {-19, -19}},
    // Money back on an asset is a receipt of its own in the EÜR, whose tax stated apart it counts as VAT received.
    {936, 990,  119,  19, 0, 0,  { 100,   0, 19}, "Kz67=-19,00 Kz83=19,00",              {  0, -19, 0, 0, 0}, { 19,   0,   0}, {}, -1},
    {930, 610,  119,  19, 0, 0,  { 100,   0, 19}, "Kz66=-19,00 Kz83=19,00",              {  0, -19, 0, 0, 0}, {  0, -19,   0}, {-19, -19}},
    // Under the flat rate nothing was deducted, so nothing is corrected, and it makes no turnover.
    {930, 500,  119,  19, 1, 0,  { 100,   0,  0}, "Kz83=0,00",                           {  0, 0, -19, -19, 0}, {  0,   0,   0}, {}, 0, VatCautions::Correction},
    // Input VAT deducted, beside the flat rate none, and in a sphere not liable none (§ 15 UStG, § 23a Abs. 1 UStG).
    {930, 550, -119,  19, 0, 0,  {-100,   0, -19}, "Kz66=19,00 Kz83=-19,00",             {  0, 19, 0, 0, 0}, {  0,  19,   0}, {19, 19}},
    {930, 550, -119,  19, 1, 0,  {-100,   0,  0}, "Kz83=0,00",                           {  0, 0, 19, 19, 0}, {  0,   0,   0}},
    {930, 610, -119,  19, 0, 50, {-100,   0, -9.5}, "Kz66=9,50 Kz83=-9,50",              {  0, 9.5, 9.5, 9.5, 0}, {  0, 9.5,   0}, {9.5, 9.5}},
    // The deduction of the tax owed lies on the generated booking, which the journal lists.
    {913, 610, -119,  19, 0, 0,  {-119, 22.61, 22.61}, "Kz89=119,00 Kz61=22,61 Kz83=0,00",              {22.61, 22.61, 0, 0, 0}, {  0,   0,   0}, {0, 22.61}, 931},
    {944, 610, -119,  19, 0, 0,  {-119, 22.61, 22.61}, "Kz46=119,00 Kz47=22,61 Kz67=22,61 Kz83=0,00", {22.61, 22.61, 0, 0, 0}, {  0,   0,   0}, {0, 22.61}, 936},
    // The special prepayment is listed, and credited in December; under the flat rate it stays what it is. It is no
    // input VAT.
    {940, 675, -500, 100, 0, 0,  {   0,   0, -500}, "Kz83=0,00",                         {  0, 500, 0, 0, 0}, {  0,   0, 500}},
    {940, 500, -119, 100, 1, 0,  {   0,   0, -119}, "Kz83=0,00",                         {  0, 119, 0, 0, 0}, {  0,   0, 119}},
    // A sale paid back free of VAT or without VAT of the club's own holds no input VAT to check; it lowers the
    // tax-free turnover.
    {921, 500, -119,   0, 0, 0,  {-119,   0,  0}, "Kz43=-119,00 Kz83=0,00",              {  0, 0, 0, 0, -119}, {  0,   0,   0}, {}, 937, VatCautions::Doubt},
    {950, 500, -119, 100, 0, 0,  {-119,   0,  0}, "Kz42=-119,00 Kz83=0,00",              {  0, 0, 0, 0, -119}, {  0,   0,   0}, {}, 931, VatCautions::Doubt},
    {953, 500, -119, 100, 0, 0,  {-119,   0,  0}, "Kz21=-119,00 Kz83=0,00",              {  0, 0, 0, 0, -119}, {  0,   0,   0}, {}, 931, VatCautions::Doubt},
    {925, 500, -119,   0, 0, 0,  {-119,   0,  0}, "Kz83=0,00",                           {  0, 0, 0, 0, -119}, {  0,   0,   0}},
    // Input VAT that no one deducts, and money back on it.
    {939, 610, -119,  19, 0, 0,  {-100,   0, -19}, "Kz83=0,00",                          {  0, 0, 0, 19, 0}, {  0,   0,   0}},
    {939, 550, -119,  19, 0, 0,  {-100,   0, -19}, "Kz83=0,00",                          {  0, 0, 0, 19, 0}, {  0,   0,   0}},
    {939, 500,  119,  19, 0, 0,  { 100,   0, 19}, "Kz83=0,00",                           {  0, 0, 0, -19, 0}, {  0,   0,   0}},
};
// clang-format on
