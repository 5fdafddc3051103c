-- Income that is tax-free under § 4 UStG is declared in Kz 48, so the templates of such accounts propose 922 rather
-- than 925: tax-free rents and leases, the fees of § 4 Nr. 20 to 25 UStG and the care fees of the
-- Krankenpflegeverein (type 7). 925 stays for what is not taxable at all.

UPDATE KONTO_PLAN SET UST_KONTO_NR = 922
WHERE UST_KONTO_NR = 925
  AND (NUMMER IN (262, 291, 300, 305)
       OR VEREIN_TYPE_ID = 3 AND NUMMER = 263
       OR VEREIN_TYPE_ID = 7 AND NUMMER BETWEEN 310 AND 313
       OR VEREIN_TYPE_ID = 8 AND NUMMER = 312)^

-- The refunds of VAT (677, 678) are a receipt of their own (line 15) and no longer stand among the expenses (line 45).
-- This changes the defaults, which are stored as the assignments of the club 13156789.

DELETE FROM MAP_EUER_KONTEN WHERE VEREIN_ID = 13156789 AND KENNZAHL = '6005101' AND KONTO_NUMMER IN (677, 678)^

INSERT INTO MAP_EUER_KONTEN (VEREIN_ID, KENNZAHL, KONTO_NUMMER)
SELECT 13156789, '6000701', P.NUMMER
FROM (SELECT DISTINCT NUMMER FROM KONTO_PLAN WHERE NUMMER IN (677, 678)) P
WHERE NOT EXISTS (SELECT 1 FROM MAP_EUER_KONTEN
                  WHERE VEREIN_ID = 13156789 AND KENNZAHL = '6000701' AND KONTO_NUMMER = P.NUMMER)^
