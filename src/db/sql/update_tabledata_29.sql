-- Income that is tax-free under § 4 UStG is declared in Kz 48, so the templates of such accounts propose 922 rather
-- than 925: tax-free rents and leases, the fees of § 4 Nr. 20 to 25 UStG and the care fees of the
-- Krankenpflegeverein (type 7). 925 stays for what is not taxable at all.

UPDATE KONTO_PLAN SET UST_KONTO_NR = 922
WHERE UST_KONTO_NR = 925
  AND (NUMMER IN (262, 291, 300, 305)
       OR VEREIN_TYPE_ID = 3 AND NUMMER = 263
       OR VEREIN_TYPE_ID = 7 AND NUMMER BETWEEN 310 AND 313
       OR VEREIN_TYPE_ID = 8 AND NUMMER = 312)^
