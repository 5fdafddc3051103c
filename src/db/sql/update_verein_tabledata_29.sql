-- A club's accounts that are still as the template of its type gave them take the template's new proposal of 922
-- (Kz 48) for income that is tax-free under § 4 UStG. An account that the user has made or changed is marked
-- IST_MANUELL and keeps what the user chose.

UPDATE KONTO K SET UST_KONTO_NUMMER = 922
WHERE K.VEREIN_ID = %VEREIN_NUMMER%
  AND K.UST_KONTO_NUMMER = 925
  AND COALESCE(K.IST_MANUELL, 0) = 0
  AND EXISTS (SELECT 1 FROM KONTO_PLAN P JOIN VEREIN V ON V.VEREIN_TYPE_ID = P.VEREIN_TYPE_ID
              WHERE V.ID = K.VEREIN_ID AND P.NUMMER = K.NUMMER AND P.BEZEICHNUNG = K.BEZEICHNUNG
                AND P.UST_KONTO_NR = 922)^

-- The refunds of VAT (677, 678) are a receipt of their own (line 15) and no longer count among the expenses (line 45).
-- Only where the club still has them as the defaults had them, on both lines: a club's own assignment stays.

DELETE FROM MAP_EUER_KONTEN M
WHERE VEREIN_ID = %VEREIN_NUMMER% AND KENNZAHL = '6005101' AND KONTO_NUMMER IN (677, 678)
  AND EXISTS (SELECT 1 FROM MAP_EUER_KONTEN
              WHERE VEREIN_ID = %VEREIN_NUMMER% AND KENNZAHL = '6000701' AND KONTO_NUMMER = M.KONTO_NUMMER)^
