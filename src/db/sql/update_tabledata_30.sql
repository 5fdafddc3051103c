-- VAT paid for earlier years (677, 678) is VAT paid (line 45), as the prepayments are, and what the tax office pays
-- back stays a receipt of its own (line 15). This changes the defaults, which are stored as the assignments of the
-- club 13156789.

INSERT INTO MAP_EUER_KONTEN (VEREIN_ID, KENNZAHL, KONTO_NUMMER)
SELECT 13156789, '6005101', P.NUMMER
FROM (SELECT DISTINCT NUMMER FROM KONTO_PLAN WHERE NUMMER IN (677, 678)) P
WHERE NOT EXISTS (SELECT 1 FROM MAP_EUER_KONTEN
                  WHERE VEREIN_ID = 13156789 AND KENNZAHL = '6005101' AND KONTO_NUMMER = P.NUMMER)^
