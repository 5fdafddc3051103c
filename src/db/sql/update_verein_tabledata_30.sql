-- VAT paid for earlier years (677, 678) counts on line 45 again, beside the refunds on line 15. Only where the club
-- still has the account as the defaults of the version before left it: on line 15, and among the expenses at most on
-- the line of the other expenses, where every account without a line of its own goes. A club's own assignment stays.

INSERT INTO MAP_EUER_KONTEN (VEREIN_ID, KENNZAHL, KONTO_NUMMER)
SELECT %VEREIN_NUMMER%, '6005101', M.KONTO_NUMMER
FROM MAP_EUER_KONTEN M
WHERE M.VEREIN_ID = %VEREIN_NUMMER% AND M.KENNZAHL = '6000701' AND M.KONTO_NUMMER IN (677, 678)
  AND NOT EXISTS (SELECT 1 FROM MAP_EUER_KONTEN
                  WHERE VEREIN_ID = %VEREIN_NUMMER% AND KONTO_NUMMER = M.KONTO_NUMMER
                    AND KENNZAHL NOT IN ('6000701', '6004901'))^

DELETE FROM MAP_EUER_KONTEN M
WHERE VEREIN_ID = %VEREIN_NUMMER% AND KENNZAHL = '6004901' AND KONTO_NUMMER IN (677, 678)
  AND EXISTS (SELECT 1 FROM MAP_EUER_KONTEN
              WHERE VEREIN_ID = %VEREIN_NUMMER% AND KENNZAHL = '6005101' AND KONTO_NUMMER = M.KONTO_NUMMER)^
