-- Starting data: the chart of accounts of each club type (tax year 2013), and the accounts' default lines in the EÜR.
-- One line is one account:
--
--     KONTO(club type, number, name, tax [, expense line of the EÜR [, shares I, V, Z, W]])
--
-- Club type 0 is the chart that all types have. A type's own line adds an account or replaces a common one.
-- The default lines are the same for all types, so only common accounts name one, and an account that replaces
-- another must be the same kind of expense. An account without a line counts among the other expenses.
-- Shares are given from 600 on; below, the number decides the sphere.
--
-- The tax is what the booking window proposes. It has the same rate both ways, so that a refund undoes it.
--
--     tax                  money in      money out
--     19, 7                910, 911      930
--     gross 19, gross 7    925           939, not deductible
--     exempt               925           none          not taxable at all: fees, donations, grants, interest
--     tax-free             922           none          tax-free under § 4 UStG, which the VAT return declares (Kz 48)
--     other                909, the rate is typed in
--     prepaid              940           940, the whole amount
--     all tax              none          930, the whole amount
--     none                 none          none

EXECUTE BLOCK AS
    DECLARE PROCEDURE KONTO (
        CLUB_TYPE INTEGER, NR INTEGER, NAME VARCHAR(50), TAX VARCHAR(10), EUER_LINE INTEGER = NULL,
        I INTEGER = 0, V INTEGER = 0, Z INTEGER = 0, W INTEGER = 0)
    AS
        DECLARE GROUP_ID INTEGER;
        DECLARE TYPE_ID INTEGER;
    BEGIN
        GROUP_ID = CASE WHEN NR < 100 THEN 9 WHEN NR < 200 THEN 1 WHEN NR < 260 THEN 2 WHEN NR < 280 THEN 3
                        WHEN NR < 500 THEN 4 WHEN NR < 600 THEN 5 WHEN NR < 900 THEN 6 WHEN NR = 990 THEN 7 ELSE -1 END;

        FOR SELECT ID FROM VEREIN_TYPE WHERE :CLUB_TYPE IN (0, ID) INTO TYPE_ID DO
            UPDATE OR INSERT INTO KONTO_PLAN (
                ID, VEREIN_TYPE_ID, NUMMER, BEZEICHNUNG, KONTO_GROUP_ID, GEAENDERT, STATUS,
                I_ANTEIL, V_ANTEIL, Z_ANTEIL, W_ANTEIL, UST_KONTO_NR, UST_PROZENT, VST_KONTO_NR, VST_PROZENT)
            VALUES (
                :TYPE_ID * 1000 + :NR, :TYPE_ID, :NR, :NAME, :GROUP_ID, 0,
                TRIM(IIF(:GROUP_ID = 1, 'nicht eröffnet', '')),
                IIF(:GROUP_ID = 2, 100, :I), IIF(:GROUP_ID = 3, 100, :V),
                IIF(:GROUP_ID = 4, 100, :Z), IIF(:GROUP_ID = 5, 100, :W),
                DECODE(:TAX, '19', 910, '7', 911, 'gross 19', 925, 'gross 7', 925, 'exempt', 925, 'tax-free', 922,
                             'other', 909, 'prepaid', 940, 'all tax', 0, 'none', 0),
                DECODE(:TAX, '19', 19, '7', 7, 'prepaid', 100, 0),
                DECODE(:TAX, '19', 930, '7', 930, 'gross 19', 939, 'gross 7', 939, 'prepaid', 940, 'all tax', 930, 0),
                DECODE(:TAX, '19', 19, '7', 7, 'gross 19', 19, 'gross 7', 7, 'prepaid', 100, 'all tax', 100, 0));

        -- The default assignments are stored as those of the club 13156789.
        IF (EUER_LINE IS NOT NULL) THEN
            INSERT INTO MAP_EUER_KONTEN (VEREIN_ID, KENNZAHL, KONTO_NUMMER) VALUES (13156789, :EUER_LINE, :NR);
    END
BEGIN
    -- Amounts entered by hand in a cost centre's settlement are booked from 88 to 81.
    EXECUTE PROCEDURE KONTO(0,  81, 'Manuell',                                        'none');
    EXECUTE PROCEDURE KONTO(0,  88, 'Verrechnung manueller Beträge',                  'none');

    -- Cash and banks. Loans and transit items belong here too: they are neither income nor expense.
    EXECUTE PROCEDURE KONTO(0, 100, 'Kasse',                                          'none');
    EXECUTE PROCEDURE KONTO(0, 101, 'Veranstaltungskasse',                            'none');
    EXECUTE PROCEDURE KONTO(0, 102, 'Jugendkasse',                                    'none');
    EXECUTE PROCEDURE KONTO(0, 110, 'Girokonto',                                      'none');
    EXECUTE PROCEDURE KONTO(0, 111, 'Zweites Girokonto',                              'none');
    EXECUTE PROCEDURE KONTO(0, 115, 'Spendenkonto',                                   'none');
    EXECUTE PROCEDURE KONTO(0, 120, 'Rücklagenkonto',                                 'none');
    EXECUTE PROCEDURE KONTO(0, 125, 'Tagesgeld',                                      'none');
    EXECUTE PROCEDURE KONTO(0, 130, 'Festgeld',                                       'none');
    EXECUTE PROCEDURE KONTO(0, 140, 'Bausparguthaben',                                'none');
    EXECUTE PROCEDURE KONTO(0, 170, 'Geldtransit',                                    'none');
    EXECUTE PROCEDURE KONTO(0, 175, 'Durchlaufende Posten',                           'none');
    EXECUTE PROCEDURE KONTO(0, 180, 'Bankdarlehen',                                   'none');
    EXECUTE PROCEDURE KONTO(0, 185, 'Darlehen von Mitgliedern',                       'none');

    -- Ideeller Bereich: income. Bookings on 210 to 214 can have a donation receipt.
    EXECUTE PROCEDURE KONTO(0, 200, 'Mitgliedsbeiträge',                              'exempt');
    EXECUTE PROCEDURE KONTO(0, 201, 'Aufnahmegebühren',                               'exempt');
    EXECUTE PROCEDURE KONTO(0, 202, 'Umlagen',                                        'exempt');
    EXECUTE PROCEDURE KONTO(0, 203, 'Beiträge fördernder Mitglieder',                 'exempt');
    EXECUTE PROCEDURE KONTO(0, 210, 'Geldspenden',                                    'exempt');
    EXECUTE PROCEDURE KONTO(0, 211, 'Sachspenden',                                    'exempt');
    EXECUTE PROCEDURE KONTO(0, 212, 'Aufwandsspenden (Verzicht auf Erstattung)',      'exempt');
    EXECUTE PROCEDURE KONTO(0, 213, 'Zweckgebundene Geldspenden',                     'exempt');
    EXECUTE PROCEDURE KONTO(0, 214, 'Spenden für die Jugendarbeit',                   'exempt');
    EXECUTE PROCEDURE KONTO(0, 215, 'Sammlungen ohne Zuwendungsbestätigung',          'exempt');
    EXECUTE PROCEDURE KONTO(0, 216, 'Erbschaften und Vermächtnisse',                  'exempt');
    EXECUTE PROCEDURE KONTO(0, 217, 'Zugewiesene Geldauflagen',                       'exempt');
    EXECUTE PROCEDURE KONTO(0, 220, 'Zuschüsse der öffentlichen Hand',                'exempt');
    EXECUTE PROCEDURE KONTO(0, 221, 'Zuschüsse von Verbänden',                        'exempt');
    EXECUTE PROCEDURE KONTO(0, 222, 'Zuschüsse von Stiftungen',                       'exempt');
    EXECUTE PROCEDURE KONTO(0, 229, 'Sonstige Einnahmen ideeller Bereich',            'exempt');
    -- Ideeller Bereich: expenses
    EXECUTE PROCEDURE KONTO(0, 230, 'Verbandsbeiträge',                               'exempt',   6004402);
    EXECUTE PROCEDURE KONTO(0, 231, 'Vereinsregister und Notar',                      'gross 19', 6004402);
    EXECUTE PROCEDURE KONTO(0, 232, 'Mitgliederversammlung und Vorstandsarbeit',      'gross 19');
    EXECUTE PROCEDURE KONTO(0, 233, 'Mitgliederverwaltung und Beitragseinzug',        'gross 19');
    EXECUTE PROCEDURE KONTO(0, 234, 'Mitgliederzeitung und Rundschreiben',            'gross 7');
    EXECUTE PROCEDURE KONTO(0, 235, 'Ehrenamtspauschale Vorstand',                    'exempt',   6001801);
    EXECUTE PROCEDURE KONTO(0, 236, 'Auslagenersatz für Ehrenamtliche',               'exempt');
    EXECUTE PROCEDURE KONTO(0, 240, 'Ehrungen und Jubiläen',                          'gross 19');
    EXECUTE PROCEDURE KONTO(0, 241, 'Mitgliederpflege',                               'gross 19');
    EXECUTE PROCEDURE KONTO(0, 245, 'Jugendarbeit',                                   'gross 19');
    EXECUTE PROCEDURE KONTO(0, 250, 'Zuwendungen an gemeinnützige Körperschaften',    'exempt');
    EXECUTE PROCEDURE KONTO(0, 254, 'Sonstige Ausgaben ideeller Bereich',             'gross 19');
    EXECUTE PROCEDURE KONTO(0, 255, 'Umsatzsteuerzahlungen ideeller Bereich',         'none',     6005101);

    -- Vermögensverwaltung: income
    EXECUTE PROCEDURE KONTO(0, 260, 'Zinserträge',                                    'exempt');
    EXECUTE PROCEDURE KONTO(0, 261, 'Erträge aus Wertpapieren und Beteiligungen',     'exempt');
    EXECUTE PROCEDURE KONTO(0, 262, 'Mieten und Pachten, steuerfrei',                 'tax-free');
    EXECUTE PROCEDURE KONTO(0, 265, 'Pacht Vereinsgaststätte',                        '19');
    EXECUTE PROCEDURE KONTO(0, 266, 'Verpachtung von Werberechten',                   '7');
    EXECUTE PROCEDURE KONTO(0, 269, 'Sonstige Einnahmen Vermögensverwaltung',         'exempt');
    -- Vermögensverwaltung: expenses
    EXECUTE PROCEDURE KONTO(0, 270, 'Instandhaltung verpachteter Räume',              '19',       6003301);
    EXECUTE PROCEDURE KONTO(0, 271, 'Nebenkosten verpachteter Räume',                 '19',       6003301);
    EXECUTE PROCEDURE KONTO(0, 272, 'Grundsteuer und Versicherung Pachtobjekte',      'none',     6003301);
    EXECUTE PROCEDURE KONTO(0, 273, 'Darlehenszinsen Pachtobjekte',                   'none',     6004202);
    EXECUTE PROCEDURE KONTO(0, 275, 'Depotgebühren',                                  'exempt');
    EXECUTE PROCEDURE KONTO(0, 276, 'Einbehaltene Kapitalertragsteuer',               'none');
    EXECUTE PROCEDURE KONTO(0, 279, 'Sonstige Ausgaben Vermögensverwaltung',          '19');

    -- Zweckbetrieb: income, at the reduced rate (§ 12 Abs. 2 Nr. 8 UStG) unless exempt
    EXECUTE PROCEDURE KONTO(0, 280, 'Eintrittsgelder',                                '7');
    EXECUTE PROCEDURE KONTO(0, 285, 'Verkauf von Programmen und Schriften',           '7');
    EXECUTE PROCEDURE KONTO(0, 290, 'Teilnehmerentgelte, steuerpflichtig',            '7');
    EXECUTE PROCEDURE KONTO(0, 291, 'Teilnehmergebühren (§ 4 Nr. 22b UStG)',          'tax-free');
    EXECUTE PROCEDURE KONTO(0, 300, 'Kursgebühren (§ 4 Nr. 22a UStG)',                'tax-free');
    EXECUTE PROCEDURE KONTO(0, 305, 'Jugendfreizeiten (§ 4 Nr. 25 UStG)',             'tax-free');
    EXECUTE PROCEDURE KONTO(0, 330, 'Genehmigte Lotterien und Tombolas',              '7');
    EXECUTE PROCEDURE KONTO(0, 335, 'Echte Zuschüsse zum Zweckbetrieb',               'exempt');
    EXECUTE PROCEDURE KONTO(0, 349, 'Sonstige Einnahmen Zweckbetrieb',                '7');
    -- Zweckbetrieb: expenses
    EXECUTE PROCEDURE KONTO(0, 350, 'Übungsleiter und Betreuer',                      'none',     6001801);
    EXECUTE PROCEDURE KONTO(0, 351, 'Löhne und Gehälter Zweckbetrieb',                'none',     6001801);
    EXECUTE PROCEDURE KONTO(0, 352, 'Sozialabgaben Zweckbetrieb',                     'none',     6001801);
    EXECUTE PROCEDURE KONTO(0, 355, 'Honorare Zweckbetrieb',                          '19',       6001701);
    EXECUTE PROCEDURE KONTO(0, 360, 'Kleingeräte und Material',                       '19');
    EXECUTE PROCEDURE KONTO(0, 365, 'Reparatur und Wartung der Geräte',               '19');
    EXECUTE PROCEDURE KONTO(0, 370, 'Fahrten zu Veranstaltungen',                     '7',        6006003);
    EXECUTE PROCEDURE KONTO(0, 371, 'Kilometergeld Zweckbetrieb',                     'none',     6006103);
    EXECUTE PROCEDURE KONTO(0, 375, 'Übernachtungen Zweckbetrieb',                    '7',        6004004);
    EXECUTE PROCEDURE KONTO(0, 380, 'Raummieten Zweckbetrieb',                        'none',     6003201);
    EXECUTE PROCEDURE KONTO(0, 385, 'Gebühren und Abgaben Zweckbetrieb',              'none',     6004402);
    EXECUTE PROCEDURE KONTO(0, 390, 'Aus- und Fortbildung Zweckbetrieb',              'none',     6004003);
    EXECUTE PROCEDURE KONTO(0, 395, 'Plakate und Anzeigen Zweckbetrieb',              '19',       6004501);
    EXECUTE PROCEDURE KONTO(0, 440, 'Kosten der Jugendfreizeiten',                    'none');
    EXECUTE PROCEDURE KONTO(0, 445, 'Preise für Lotterien und Tombolas',              '19',       6001601);
    EXECUTE PROCEDURE KONTO(0, 490, 'Sonstige Ausgaben Zweckbetrieb',                 '19');
    EXECUTE PROCEDURE KONTO(0, 496, 'Umsatzsteuer-Vorauszahlungen Zweckbetrieb',      'none',     6005101);
    EXECUTE PROCEDURE KONTO(0, 497, 'Umsatzsteuer Vorjahre Zweckbetrieb',             'none',     6005101);
    EXECUTE PROCEDURE KONTO(0, 498, 'Umsatzsteuer-Erstattungen Zweckbetrieb',         'none',     6005101);

    -- Wirtschaftlicher Geschäftsbetrieb: income
    EXECUTE PROCEDURE KONTO(0, 500, 'Verkauf von Speisen und Getränken',              '19');
    EXECUTE PROCEDURE KONTO(0, 501, 'Verkauf von Speisen zum Mitnehmen',              '7');
    EXECUTE PROCEDURE KONTO(0, 505, 'Vereinsfeste und gesellige Veranstaltungen',     '19');
    EXECUTE PROCEDURE KONTO(0, 510, 'Werbeeinnahmen',                                 '19');
    EXECUTE PROCEDURE KONTO(0, 511, 'Anzeigen in Vereinsschriften',                   '19');
    EXECUTE PROCEDURE KONTO(0, 512, 'Sponsoring mit Gegenleistung',                   '19');
    EXECUTE PROCEDURE KONTO(0, 515, 'Verkauf von Vereinsartikeln',                    '19');
    EXECUTE PROCEDURE KONTO(0, 516, 'Basare und Flohmärkte',                          '19');
    EXECUTE PROCEDURE KONTO(0, 517, 'Altmaterialsammlungen',                          '19');
    EXECUTE PROCEDURE KONTO(0, 520, 'Erlöse zu anderen Steuersätzen',                 'other');
    EXECUTE PROCEDURE KONTO(0, 525, 'Kurzfristige Vermietung an Nichtmitglieder',     '19');
    EXECUTE PROCEDURE KONTO(0, 549, 'Sonstige Einnahmen Geschäftsbetrieb',            '19');
    -- Wirtschaftlicher Geschäftsbetrieb: expenses
    EXECUTE PROCEDURE KONTO(0, 550, 'Wareneinkauf Getränke',                          '19',       6001601);
    EXECUTE PROCEDURE KONTO(0, 555, 'Wareneinkauf Speisen',                           '7',        6001601);
    EXECUTE PROCEDURE KONTO(0, 556, 'Wareneinkauf Vereinsartikel',                    '19',       6001601);
    EXECUTE PROCEDURE KONTO(0, 557, 'Geschirr, Servietten und Dekoration',            '19',       6001601);
    EXECUTE PROCEDURE KONTO(0, 560, 'Werbekosten Geschäftsbetrieb',                   '19',       6004501);
    EXECUTE PROCEDURE KONTO(0, 565, 'Löhne und Aushilfen Geschäftsbetrieb',           'none',     6001801);
    EXECUTE PROCEDURE KONTO(0, 566, 'Sozialabgaben Geschäftsbetrieb',                 'none',     6001801);
    EXECUTE PROCEDURE KONTO(0, 570, 'Musik und Unterhaltung bei Festen',              '19',       6001701);
    EXECUTE PROCEDURE KONTO(0, 571, 'Miete für Zelte, Technik und Ausschank',         '19',       6004304);
    EXECUTE PROCEDURE KONTO(0, 572, 'Musikrechte bei Festen (GEMA)',                  '7',        6004402);
    EXECUTE PROCEDURE KONTO(0, 573, 'Gestattungen und Genehmigungen',                 'none',     6004402);
    EXECUTE PROCEDURE KONTO(0, 589, 'Sonstige Ausgaben Geschäftsbetrieb',             '19');
    EXECUTE PROCEDURE KONTO(0, 590, 'Gewerbesteuer',                                  'none',     6005302);
    EXECUTE PROCEDURE KONTO(0, 591, 'Körperschaftsteuer und Solidaritätszuschlag',    'none');
    EXECUTE PROCEDURE KONTO(0, 596, 'Umsatzsteuer-Vorauszahlungen Geschäftsbetrieb',  'none',     6005101);
    EXECUTE PROCEDURE KONTO(0, 597, 'Umsatzsteuer Vorjahre Geschäftsbetrieb',         'none',     6005101);
    EXECUTE PROCEDURE KONTO(0, 598, 'Umsatzsteuer-Erstattungen Geschäftsbetrieb',     'none',     6005101);

    -- Shared among the spheres. The shares are a first guess, which each club replaces with its own.
    EXECUTE PROCEDURE KONTO(0, 610, 'Strom und Heizung',                              '19',       6003301, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 611, 'Löhne und Gehälter',                             'none',     6001801, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 612, 'Sozialabgaben und Lohnsteuer',                   'none',     6001801, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 613, 'Minijobs und Aushilfen',                         'none',     6001801, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 614, 'Freibeträge § 3 Nr. 26, 26a, 26b EStG',          'none',     6001801, 50,  0, 50,  0);
    EXECUTE PROCEDURE KONTO(0, 615, 'Berufsgenossenschaft',                           'none',     6001801, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 616, 'Fremdleistungen',                                '19',       6001701, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 620, 'Bürobedarf',                                     '19',          NULL, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 621, 'Porto',                                          'none',        NULL, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 622, 'Bücher und Zeitschriften',                       '7',           NULL, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 623, 'Software und Datenverarbeitung',                 '19',          NULL, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 625, 'Miete und Leasing von Geräten',                  '19',       6004304, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 630, 'Versicherungen',                                 'none',     6004402, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 631, 'Gebühren, Abgaben und Rundfunkbeitrag',          'none',     6004402, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 640, 'Wasser',                                         '7',        6003301, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 641, 'Abwasser und Müllabfuhr',                        'none',     6003301, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 642, 'Miete und Pacht',                                'none',     6003201, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 643, 'Reinigung',                                      '19',       6003301, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 644, 'Instandhaltung der Gebäude',                     '19',       6003301, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 645, 'Grundsteuer und Gebäudeversicherung',            'none',     6003301, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 650, 'Telefon und Internet',                           '19',       6003901, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 655, 'Internetauftritt und Öffentlichkeitsarbeit',     '19',       6004501, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 660, 'Pflege der Außenanlagen',                        '19',       6003301, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 665, 'Reparatur der Einrichtung',                      '19',          NULL, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 670, 'Kontoführung',                                   'none',        NULL, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 671, 'Zinsen für Anschaffungsdarlehen',                'none',     6004202, 30,  5, 50, 15);
    EXECUTE PROCEDURE KONTO(0, 672, 'Übrige Schuldzinsen',                            'none',     6004303, 50,  5, 30, 15);
    -- The VAT return takes 675 and 679 only as far as they fall on a sphere that may deduct tax; W always may.
    EXECUTE PROCEDURE KONTO(0, 675, 'Umsatzsteuer-Sondervorauszahlung',               'prepaid',  6005101,  0,  0,  0, 100);
    EXECUTE PROCEDURE KONTO(0, 676, 'Umsatzsteuer-Vorauszahlungen',                   'none',     6005101,  0,  0, 50, 50);
    EXECUTE PROCEDURE KONTO(0, 677, 'Umsatzsteuer Vorjahre',                          'none',     6005101,  0,  0, 50, 50);
    EXECUTE PROCEDURE KONTO(0, 678, 'Umsatzsteuer-Erstattungen',                      'none',     6005101,  0,  0, 50, 50);
    EXECUTE PROCEDURE KONTO(0, 679, 'Abzugsfähige Vorsteuer',                         'all tax',     NULL,  0,  0,  0, 100);
    EXECUTE PROCEDURE KONTO(0, 680, 'Steuerberatung und Buchführung',                 '19',       6004801, 25,  5, 35, 35);
    EXECUTE PROCEDURE KONTO(0, 681, 'Rechtsberatung',                                 '19',       6004801, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 690, 'Fahrzeuge: Kraftstoff und Reparaturen',          '19',       6006003, 30,  0, 60, 10);
    EXECUTE PROCEDURE KONTO(0, 691, 'Fahrzeuge: Steuer und Versicherung',             'none',     6005903, 30,  0, 60, 10);
    EXECUTE PROCEDURE KONTO(0, 692, 'Fahrzeuge: Leasing',                             '19',       6005801, 30,  0, 60, 10);
    EXECUTE PROCEDURE KONTO(0, 713, 'Geschenke über 35 €, nicht abziehbar',           'none',     6004001, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 714, 'Geschenke bis 35 €, abziehbar',                  '19',       6004002, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 716, 'Bewirtung, abziehbarer Teil (70 %)',             '19',       6004102, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 717, 'Bewirtung, nicht abziehbarer Teil (30 %)',       '19',       6004101, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 718, 'Kranz und Grabgebinde',                          '7',           NULL, 100,  0,  0,  0);
    EXECUTE PROCEDURE KONTO(0, 720, 'Reisekosten: Bahn, Bus und Flug',                '19',       6006003, 30,  0, 60, 10);
    EXECUTE PROCEDURE KONTO(0, 721, 'Reisekosten: Kilometergeld',                     'none',     6006103, 30,  0, 60, 10);
    EXECUTE PROCEDURE KONTO(0, 722, 'Reisekosten: Übernachtung',                      '7',        6004004, 30,  0, 60, 10);
    EXECUTE PROCEDURE KONTO(0, 724, 'Reisekosten: Verpflegungsmehraufwand',           'none',     6005002, 30,  0, 60, 10);
    EXECUTE PROCEDURE KONTO(0, 730, 'Fortbildung',                                    '19',       6004003, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 870, 'Sonstige zuteilbare Ausgaben',                   '19',          NULL, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 880, 'AO Aufwand',                                     'none',        NULL, 50,  5, 30, 15);
    EXECUTE PROCEDURE KONTO(0, 881, 'AO Ertrag',                                      '19',          NULL, 30,  0, 50, 20);

    -- Tax accounts, with the field (Kz) of the VAT pre-return that each one fills
    EXECUTE PROCEDURE KONTO(0, 909, 'Umsätze zu anderen Steuersätzen (Kz 35)',        'none');
    EXECUTE PROCEDURE KONTO(0, 910, 'Umsätze zu 19 % (Kz 81)',                        'none');
    EXECUTE PROCEDURE KONTO(0, 911, 'Umsätze zu 7 % (Kz 86)',                         'none');
    EXECUTE PROCEDURE KONTO(0, 912, 'Innergem. Erwerb, steuerfrei (Kz 91)',           'none');
    EXECUTE PROCEDURE KONTO(0, 913, 'Innergem. Erwerb zu 19 % (Kz 89)',               'none');
    EXECUTE PROCEDURE KONTO(0, 914, 'Innergem. Erwerb zu 7 % (Kz 93)',                'none');
    EXECUTE PROCEDURE KONTO(0, 915, 'Innergem. Erwerb zu anderen Sätzen (Kz 95)',     'none');
    EXECUTE PROCEDURE KONTO(0, 916, 'Innergem. Erwerb neuer Fahrzeuge (Kz 94)',       'none');
    EXECUTE PROCEDURE KONTO(0, 917, 'Nachsteuer, Wechsel der Besteuerung (Kz 65)',    'none');
    EXECUTE PROCEDURE KONTO(0, 918, 'Innergem. Lieferung mit USt-IdNr. (Kz 41)',      'none');
    EXECUTE PROCEDURE KONTO(0, 919, 'Innergem. Lieferung neuer Fahrzeuge (Kz 44)',    'none');
    EXECUTE PROCEDURE KONTO(0, 920, 'Fahrzeuglieferung nach § 2a UStG (Kz 49)',       'none');
    EXECUTE PROCEDURE KONTO(0, 921, 'Steuerfrei mit Vorsteuerabzug (Kz 43)',          'none');
    EXECUTE PROCEDURE KONTO(0, 922, 'Steuerfrei ohne Vorsteuerabzug (Kz 48)',         'none');
    EXECUTE PROCEDURE KONTO(0, 923, 'EU-Lieferungen nach § 24 UStG (Kz 77)',          'none');
    EXECUTE PROCEDURE KONTO(0, 924, 'Steuerpflichtige Umsätze § 24 UStG (Kz 76)',     'none');
    EXECUTE PROCEDURE KONTO(0, 925, 'Nicht steuerbar oder steuerfrei (ohne Kz)',      'none');
    EXECUTE PROCEDURE KONTO(0, 926, 'Unberechtigt ausgewiesene Steuer (Kz 69)',       'none');
    EXECUTE PROCEDURE KONTO(0, 929, 'Minderung der Umsatzsteuer (ohne Kz)',           'none');
    EXECUTE PROCEDURE KONTO(0, 930, 'Vorsteuer aus Rechnungen (Kz 66)',               'none');
    EXECUTE PROCEDURE KONTO(0, 931, 'Vorsteuer aus innergem. Erwerb (Kz 61)',         'none');
    EXECUTE PROCEDURE KONTO(0, 932, 'Einfuhrumsatzsteuer (Kz 62)',                    'none');
    EXECUTE PROCEDURE KONTO(0, 933, 'Vorsteuerberichtigung § 15a UStG (Kz 64)',       'none');
    EXECUTE PROCEDURE KONTO(0, 934, 'Minderung der Vorsteuer (ohne Kz)',              'none');
    EXECUTE PROCEDURE KONTO(0, 935, 'Vorsteuer nach Durchschnittssatz (Kz 63)',       'none');
    EXECUTE PROCEDURE KONTO(0, 936, 'Vorsteuer aus Leistungen § 13b UStG (Kz 67)',    'none');
    EXECUTE PROCEDURE KONTO(0, 937, 'Vorsteuer Lieferung neuer Fahrzeuge (Kz 59)',    'none');
    EXECUTE PROCEDURE KONTO(0, 938, 'Sonstige Vorsteuer (ohne Kz)',                   'none');
    EXECUTE PROCEDURE KONTO(0, 939, 'Nicht abziehbare Vorsteuer (ohne Kz)',           'none');
    EXECUTE PROCEDURE KONTO(0, 940, 'Sondervorauszahlung (Kz 39)',                    'none');
    EXECUTE PROCEDURE KONTO(0, 944, '§ 13b UStG: Leistungen aus der EU (Kz 46)',      'none');
    EXECUTE PROCEDURE KONTO(0, 945, '§ 13b UStG: andere aus dem Ausland (Kz 52)',     'none');
    EXECUTE PROCEDURE KONTO(0, 946, '§ 13b UStG: Sicherungsgut, Grundstück (Kz 73)',  'none');
    EXECUTE PROCEDURE KONTO(0, 947, '§ 13b UStG: Bau- und übrige Leistung (Kz 84)',   'none');
    EXECUTE PROCEDURE KONTO(0, 948, '§ 13b UStG: Mobilfunkgeräte, Chips (Kz 78)',     'none');
    EXECUTE PROCEDURE KONTO(0, 950, 'Lieferungen im Dreiecksgeschäft (Kz 42)',        'none');
    EXECUTE PROCEDURE KONTO(0, 951, 'Empfänger schuldet Steuer: Mobilfunk (Kz 68)',   'none');
    EXECUTE PROCEDURE KONTO(0, 952, 'Empfänger schuldet Steuer: übrige (Kz 60)',      'none');
    EXECUTE PROCEDURE KONTO(0, 953, 'Nicht steuerbare EU-Leistungen (Kz 21)',         'none');
    EXECUTE PROCEDURE KONTO(0, 954, 'Übrige nicht steuerbare Umsätze (Kz 45)',        'none');

    EXECUTE PROCEDURE KONTO(0, 990, 'Inventar',                                       '19',          NULL, 30,  0, 50, 20);
    EXECUTE PROCEDURE KONTO(0, 999, 'Eröffnungsbestand',                              'none');

    -- Sportverein
    EXECUTE PROCEDURE KONTO(1, 221, 'Zuschüsse von Sportbund und Fachverbänden',      'exempt');
    EXECUTE PROCEDURE KONTO(1, 246, 'Sportabzeichen und Breitensport',                'gross 19');
    EXECUTE PROCEDURE KONTO(1, 280, 'Eintrittsgelder Sportveranstaltungen',           '7');
    EXECUTE PROCEDURE KONTO(1, 290, 'Startgelder, steuerpflichtig',                   '7');
    EXECUTE PROCEDURE KONTO(1, 310, 'Platz- und Hallennutzung durch Mitglieder',      '7');
    EXECUTE PROCEDURE KONTO(1, 311, 'Ausbildungsentschädigungen und Ablösen',         '7');
    EXECUTE PROCEDURE KONTO(1, 350, 'Übungsleiter und Trainer',                       'none');
    EXECUTE PROCEDURE KONTO(1, 360, 'Sportgeräte und Bälle',                          '19');
    EXECUTE PROCEDURE KONTO(1, 370, 'Fahrten zu Wettkämpfen',                         '7');
    EXECUTE PROCEDURE KONTO(1, 380, 'Hallen- und Platzmieten',                        'none');
    EXECUTE PROCEDURE KONTO(1, 385, 'Meldegelder, Spielerpässe und Lizenzen',         'none');
    EXECUTE PROCEDURE KONTO(1, 400, 'Schieds- und Kampfrichter',                      'none');
    EXECUTE PROCEDURE KONTO(1, 401, 'Sportkleidung',                                  '19');
    EXECUTE PROCEDURE KONTO(1, 402, 'Pokale, Medaillen und Urkunden',                 '19');
    EXECUTE PROCEDURE KONTO(1, 403, 'Sanitätsdienst und Sportmedizin',                'none');
    EXECUTE PROCEDURE KONTO(1, 404, 'Trainingslager',                                 '19');
    EXECUTE PROCEDURE KONTO(1, 510, 'Banden- und Trikotwerbung',                      '19');
    EXECUTE PROCEDURE KONTO(1, 530, 'Veranstaltungen mit bezahlten Sportlern',        '19');
    EXECUTE PROCEDURE KONTO(1, 660, 'Platzpflege',                                    '19',          NULL, 20,  0, 70, 10);

    -- Musikverein
    EXECUTE PROCEDURE KONTO(2, 280, 'Eintrittsgelder Konzerte',                       '7');
    EXECUTE PROCEDURE KONTO(2, 300, 'Musikunterricht (§ 4 Nr. 22a UStG)',             'tax-free');
    EXECUTE PROCEDURE KONTO(2, 310, 'Gagen für Auftritte',                            '7');
    EXECUTE PROCEDURE KONTO(2, 311, 'Leihgebühren für Instrumente',                   '7');
    EXECUTE PROCEDURE KONTO(2, 350, 'Dirigent und Ausbilder',                         'none');
    EXECUTE PROCEDURE KONTO(2, 355, 'Honorare für Solisten und Aushilfen',            '19');
    EXECUTE PROCEDURE KONTO(2, 360, 'Instrumentenzubehör',                            '19');
    EXECUTE PROCEDURE KONTO(2, 365, 'Reparatur der Instrumente',                      '19');
    EXECUTE PROCEDURE KONTO(2, 370, 'Fahrten zu Auftritten',                          '7');
    EXECUTE PROCEDURE KONTO(2, 385, 'Gebühren für Wertungsspiele',                    'none');
    EXECUTE PROCEDURE KONTO(2, 400, 'Noten',                                          '7');
    EXECUTE PROCEDURE KONTO(2, 401, 'Uniformen und Trachten',                         '19');
    EXECUTE PROCEDURE KONTO(2, 402, 'Musikrechte bei Konzerten (GEMA)',               '7');
    EXECUTE PROCEDURE KONTO(2, 403, 'Probenwochenenden',                              '19');
    EXECUTE PROCEDURE KONTO(2, 404, 'Künstlersozialabgabe',                           'none');
    EXECUTE PROCEDURE KONTO(2, 530, 'Verkauf von Tonträgern',                         '19');

    -- Obst- und Gartenbauverein
    EXECUTE PROCEDURE KONTO(3, 246, 'Blumenschmuck und Ortsverschönerung',            'gross 7');
    EXECUTE PROCEDURE KONTO(3, 263, 'Pacht für Gartenparzellen',                      'tax-free');
    EXECUTE PROCEDURE KONTO(3, 280, 'Eintrittsgelder Ausstellungen',                  '7');
    EXECUTE PROCEDURE KONTO(3, 300, 'Schnitt- und Gartenkurse (§ 4 Nr. 22a UStG)',    'tax-free');
    EXECUTE PROCEDURE KONTO(3, 310, 'Ernte aus dem Lehrgarten',                       '7');
    EXECUTE PROCEDURE KONTO(3, 350, 'Fachwarte und Kursleiter',                       'none');
    EXECUTE PROCEDURE KONTO(3, 360, 'Gartenwerkzeug',                                 '19');
    EXECUTE PROCEDURE KONTO(3, 370, 'Lehrfahrten',                                    '19');
    EXECUTE PROCEDURE KONTO(3, 380, 'Pacht für den Lehrgarten',                       'none');
    EXECUTE PROCEDURE KONTO(3, 400, 'Pflanzen und Saatgut',                           '7');
    EXECUTE PROCEDURE KONTO(3, 401, 'Dünger und Pflanzenschutz',                      '19');
    EXECUTE PROCEDURE KONTO(3, 402, 'Ausstellungen und Wettbewerbe',                  '19');
    EXECUTE PROCEDURE KONTO(3, 530, 'Mosterei und Saftverkauf',                       '19');
    EXECUTE PROCEDURE KONTO(3, 531, 'Verleih von Gartengeräten',                      '19');
    EXECUTE PROCEDURE KONTO(3, 532, 'Verkauf von Pflanzen',                           '7');
    EXECUTE PROCEDURE KONTO(3, 580, 'Betrieb der Mosterei',                           '19');

    -- Handels- und Gewerbeverein
    EXECUTE PROCEDURE KONTO(4, 246, 'Interessenvertretung und Standortpflege',        'gross 19');
    EXECUTE PROCEDURE KONTO(4, 247, 'Unternehmertreffen',                             'gross 19');
    EXECUTE PROCEDURE KONTO(4, 300, 'Seminare und Vorträge (§ 4 Nr. 22a UStG)',       'tax-free');
    EXECUTE PROCEDURE KONTO(4, 355, 'Honorare für Referenten',                        '19');
    EXECUTE PROCEDURE KONTO(4, 530, 'Standgelder bei Märkten und Messen',             '19');
    EXECUTE PROCEDURE KONTO(4, 531, 'Umlagen für Gemeinschaftswerbung',               '19');
    EXECUTE PROCEDURE KONTO(4, 532, 'Provisionen aus Einkaufsgutscheinen',            '19');
    EXECUTE PROCEDURE KONTO(4, 533, 'Einträge im Branchenverzeichnis',                '19');
    EXECUTE PROCEDURE KONTO(4, 560, 'Gemeinschaftswerbung',                           '19');
    EXECUTE PROCEDURE KONTO(4, 580, 'Gewerbeschau und Märkte',                        '19');
    EXECUTE PROCEDURE KONTO(4, 581, 'Verkaufsoffene Sonntage',                        '19');
    EXECUTE PROCEDURE KONTO(4, 582, 'Weihnachtsbeleuchtung',                          '19');
    EXECUTE PROCEDURE KONTO(4, 583, 'Preise für Gewinnspiele',                        '19');

    -- Gesangverein
    EXECUTE PROCEDURE KONTO(5, 246, 'Ständchen und Sängertreffen',                    'gross 19');
    EXECUTE PROCEDURE KONTO(5, 280, 'Eintrittsgelder Chorkonzerte',                   '7');
    EXECUTE PROCEDURE KONTO(5, 300, 'Stimmbildungskurse (§ 4 Nr. 22a UStG)',          'tax-free');
    EXECUTE PROCEDURE KONTO(5, 310, 'Gagen für Auftritte',                            '7');
    EXECUTE PROCEDURE KONTO(5, 350, 'Chorleitung',                                    'none');
    EXECUTE PROCEDURE KONTO(5, 355, 'Honorare für Solisten und Begleitung',           '19');
    EXECUTE PROCEDURE KONTO(5, 365, 'Stimmen und Wartung des Klaviers',               '19');
    EXECUTE PROCEDURE KONTO(5, 370, 'Chorreisen und Fahrten zu Auftritten',           '7');
    EXECUTE PROCEDURE KONTO(5, 380, 'Miete für Probenraum und Konzertsaal',           'none');
    EXECUTE PROCEDURE KONTO(5, 400, 'Noten und Liederbücher',                         '7');
    EXECUTE PROCEDURE KONTO(5, 401, 'Chorkleidung',                                   '19');
    EXECUTE PROCEDURE KONTO(5, 402, 'Musikrechte bei Konzerten (GEMA)',               '7');
    EXECUTE PROCEDURE KONTO(5, 403, 'Probenwochenenden',                              '19');
    EXECUTE PROCEDURE KONTO(5, 404, 'Künstlersozialabgabe',                           'none');
    EXECUTE PROCEDURE KONTO(5, 530, 'Verkauf von Tonträgern',                         '19');

    -- Narrenzunft
    EXECUTE PROCEDURE KONTO(6, 246, 'Narrensamen und Brauchtumspflege',               'gross 19');
    EXECUTE PROCEDURE KONTO(6, 280, 'Eintrittsgelder Brauchtumsabende',               '7');
    EXECUTE PROCEDURE KONTO(6, 285, 'Umzugsplaketten und Programme',                  '7');
    EXECUTE PROCEDURE KONTO(6, 310, 'Auftritte bei anderen Zünften',                  '7');
    EXECUTE PROCEDURE KONTO(6, 311, 'Leihgebühren für Häs und Masken',                '7');
    EXECUTE PROCEDURE KONTO(6, 350, 'Trainer der Garden und Tanzgruppen',             'none');
    EXECUTE PROCEDURE KONTO(6, 355, 'Kapellen bei Umzügen und Brauchtumsabenden',     '19');
    EXECUTE PROCEDURE KONTO(6, 360, 'Material für Wagenbau und Bühne',                '19');
    EXECUTE PROCEDURE KONTO(6, 370, 'Busfahrten zu Narrentreffen',                    '7');
    EXECUTE PROCEDURE KONTO(6, 385, 'Genehmigungen für Umzüge',                       'none');
    EXECUTE PROCEDURE KONTO(6, 400, 'Häs, Masken und Kostüme',                        '19');
    EXECUTE PROCEDURE KONTO(6, 401, 'Orden und Abzeichen',                            '19');
    EXECUTE PROCEDURE KONTO(6, 402, 'Wurfmaterial',                                   '7');
    EXECUTE PROCEDURE KONTO(6, 403, 'Sanitäts- und Ordnungsdienst',                   '19');
    EXECUTE PROCEDURE KONTO(6, 505, 'Fasnetsbälle und Tanzveranstaltungen',           '19');
    EXECUTE PROCEDURE KONTO(6, 530, 'Verkauf von Orden und Narrenzeitungen',          '19');

    -- Krankenpflegeverein. Care is exempt (§ 4 Nr. 14, 16 and 18 UStG), so its costs carry no input VAT.
    EXECUTE PROCEDURE KONTO(7, 246, 'Besuchsdienst und Seniorennachmittage',          'gross 19');
    EXECUTE PROCEDURE KONTO(7, 250, 'Zuwendungen an die Sozialstation',               'exempt');
    EXECUTE PROCEDURE KONTO(7, 251, 'Hilfen für Bedürftige (§ 53 AO)',                'exempt');
    EXECUTE PROCEDURE KONTO(7, 300, 'Pflegekurse (§ 4 Nr. 22a UStG)',                 'tax-free');
    EXECUTE PROCEDURE KONTO(7, 310, 'Entgelte der Pflegekassen',                      'tax-free');
    EXECUTE PROCEDURE KONTO(7, 311, 'Entgelte der Krankenkassen',                     'tax-free');
    EXECUTE PROCEDURE KONTO(7, 312, 'Entgelte der Selbstzahler',                      'tax-free');
    EXECUTE PROCEDURE KONTO(7, 313, 'Nachbarschaftshilfe',                            'tax-free');
    EXECUTE PROCEDURE KONTO(7, 314, 'Essen auf Rädern',                               '7');
    EXECUTE PROCEDURE KONTO(7, 315, 'Verleih von Pflegehilfsmitteln',                 '7');
    EXECUTE PROCEDURE KONTO(7, 350, 'Aufwandsentschädigung der Helfer',               'none');
    EXECUTE PROCEDURE KONTO(7, 351, 'Gehälter der Pflegekräfte',                      'none');
    EXECUTE PROCEDURE KONTO(7, 355, 'Leistungen fremder Pflegedienste',               'none');
    EXECUTE PROCEDURE KONTO(7, 360, 'Pflege- und Verbandmaterial',                    'none');
    EXECUTE PROCEDURE KONTO(7, 370, 'Fahrten zu Pflegebedürftigen',                   'none');
    EXECUTE PROCEDURE KONTO(7, 400, 'Einkauf für Essen auf Rädern',                   '7');
    EXECUTE PROCEDURE KONTO(7, 401, 'Dienst- und Schutzkleidung',                     'none');

    -- Kultureller Verein
    EXECUTE PROCEDURE KONTO(8, 246, 'Archiv und Heimatpflege',                        'gross 19');
    EXECUTE PROCEDURE KONTO(8, 280, 'Eintrittsgelder Aufführungen und Ausstellungen', '7');
    EXECUTE PROCEDURE KONTO(8, 285, 'Verkauf von Programmen und Katalogen',           '7');
    EXECUTE PROCEDURE KONTO(8, 310, 'Gastspiele',                                     '7');
    EXECUTE PROCEDURE KONTO(8, 311, 'Führungen und Lesungen',                         '7');
    EXECUTE PROCEDURE KONTO(8, 312, 'Eintritt mit Bescheinigung (§ 4 Nr. 20 UStG)',   'tax-free');
    EXECUTE PROCEDURE KONTO(8, 350, 'Spielleitung und Kursleiter',                    'none');
    EXECUTE PROCEDURE KONTO(8, 355, 'Gagen für Künstler',                             '19');
    EXECUTE PROCEDURE KONTO(8, 360, 'Bühnenbild und Requisiten',                      '19');
    EXECUTE PROCEDURE KONTO(8, 380, 'Miete für Bühne und Ausstellungsräume',          'none');
    EXECUTE PROCEDURE KONTO(8, 400, 'Aufführungs- und Musikrechte',                   '7');
    EXECUTE PROCEDURE KONTO(8, 401, 'Kostüme und Maske',                              '19');
    EXECUTE PROCEDURE KONTO(8, 402, 'Licht- und Tontechnik',                          '19');
    EXECUTE PROCEDURE KONTO(8, 403, 'Leihgaben und Transporte',                       '19');
    EXECUTE PROCEDURE KONTO(8, 404, 'Künstlersozialabgabe',                           'none');
    EXECUTE PROCEDURE KONTO(8, 530, 'Provisionen aus Kunstverkäufen',                 '19');

    -- Kreis- oder Landesverband
    EXECUTE PROCEDURE KONTO(9, 200, 'Beiträge der Mitgliedsvereine',                  'exempt');
    EXECUTE PROCEDURE KONTO(9, 223, 'Fördermittel zur Weitergabe',                    'exempt');
    EXECUTE PROCEDURE KONTO(9, 230, 'Beiträge an den Dachverband',                    'exempt');
    EXECUTE PROCEDURE KONTO(9, 232, 'Verbandstag, Präsidium und Ausschüsse',          'gross 19');
    EXECUTE PROCEDURE KONTO(9, 234, 'Verbandszeitschrift',                            'gross 7');
    EXECUTE PROCEDURE KONTO(9, 246, 'Beratung der Mitgliedsvereine',                  'gross 19');
    EXECUTE PROCEDURE KONTO(9, 250, 'Zuschüsse an Mitgliedsvereine',                  'exempt');
    EXECUTE PROCEDURE KONTO(9, 300, 'Lehrgangsgebühren (§ 4 Nr. 22a UStG)',           'tax-free');
    EXECUTE PROCEDURE KONTO(9, 310, 'Pässe, Lizenzen und Genehmigungen',              '7');
    EXECUTE PROCEDURE KONTO(9, 311, 'Meldegelder für Wettbewerbe',                    '7');
    EXECUTE PROCEDURE KONTO(9, 350, 'Lehrwarte und Ausbilder',                        'none');
    EXECUTE PROCEDURE KONTO(9, 355, 'Honorare für Referenten',                        '19');
    EXECUTE PROCEDURE KONTO(9, 400, 'Lehrgänge und Lehrmaterial',                     'none');
    EXECUTE PROCEDURE KONTO(9, 401, 'Meisterschaften und Wettbewerbe',                '19');
    EXECUTE PROCEDURE KONTO(9, 402, 'Wertungs- und Kampfrichter',                     'none');
    EXECUTE PROCEDURE KONTO(9, 530, 'Dienstleistungen für Mitgliedsvereine',          '19');
    EXECUTE PROCEDURE KONTO(9, 611, 'Gehälter der Geschäftsstelle',                   'none',        NULL, 60,  0, 30, 10);
END^

SET GENERATOR SEQ_KONTO_PLAN TO 9999^

-- The two income lines that go by account: VAT that the tax office pays back or sets off (677, 678, and the
-- prepayments), and sales of assets.
INSERT INTO MAP_EUER_KONTEN (VEREIN_ID, KENNZAHL, KONTO_NUMMER)
SELECT VEREIN_ID, '6000701', KONTO_NUMMER FROM MAP_EUER_KONTEN WHERE KENNZAHL = '6005101' AND KONTO_NUMMER <> 675^
INSERT INTO MAP_EUER_KONTEN (VEREIN_ID, KENNZAHL, KONTO_NUMMER) VALUES (13156789, '6000801', 990)^
