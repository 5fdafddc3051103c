-- Starting data: the lines of the EÜR (three pages) and of its annex on interest (SZE). One line is one field:
--
--     FELD(page, ELSTER field number, row, place within the row, calculation, wording)
--
-- Calculation: 1 gross receipts, 2 net receipts and 4 net expenses of the assigned accounts; 9 entered by hand;
-- 0 by a fixed rule of the program. The input VAT (6005001) has a fixed rule too, so no account belongs on it.

EXECUTE BLOCK AS
    DECLARE PROCEDURE FELD (
        SHEET VARCHAR(20), NR INTEGER, ZEILE INTEGER, SPALTE INTEGER, CALCULATION INTEGER, WORDING VARCHAR(500))
    AS BEGIN
        INSERT INTO EUER_KONTO_PLAN (
            STEUER_TYPE, KENNZAHL, ZEILE, SPALTE, RECHNUNG_WEISE, BEZEICHNUNG, KURZKENNZAHL, GEGEN_KENNZAHL)
        VALUES (:SHEET, :NR, :ZEILE, :SPALTE, :CALCULATION, :WORDING, 0, '');
    END
BEGIN
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000101,  8, 1, 9, 'Betriebseinnahmen als Kleinunternehmer (§ 19 Abs. 1 UStG)');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000201,  9, 1, 9, 'Davon nicht steuerbare Umsätze und Umsätze nach § 19 Abs. 3 UStG');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000301, 10, 1, 9, 'Betriebseinnahmen als Land- und Forstwirt (§ 24 UStG)');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000401, 11, 1, 0, 'Umsatzsteuerpflichtige Betriebseinnahmen');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000501, 12, 1, 0, 'Umsatzsteuerfreie und nicht steuerbare Einnahmen, Umsätze nach § 13b UStG');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000601, 14, 1, 0, 'Vereinnahmte Umsatzsteuer, auch auf unentgeltliche Wertabgaben');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000701, 15, 1, 1, 'Vom Finanzamt erstattete oder verrechnete Umsatzsteuer');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000801, 16, 1, 2, 'Veräußerung oder Entnahme von Anlagevermögen');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6000901, 17, 1, 2, 'Private Kfz-Nutzung');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001001, 18, 1, 2, 'Sonstige Sach-, Nutzungs- und Leistungsentnahmen');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001101, 19, 1, 0, 'Auflösung von Rücklagen und Ausgleichsposten');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001201, 20, 1, 0, 'Summe der Betriebseinnahmen');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001401, 21, 1, 4, 'Betriebsausgabenpauschale, Freibetrag nach § 3 Nr. 26, 26a, 26b EStG');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001501, 22, 1, 9, 'Pauschalen für Weinbau und Forstwirtschaft');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001601, 23, 1, 4, 'Waren, Roh- und Hilfsstoffe mit Nebenkosten');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001701, 24, 1, 4, 'Bezogene Fremdleistungen');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001801, 25, 1, 4, 'Ausgaben für eigenes Personal');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6001901, 26, 1, 0, 'AfA auf unbewegliche Wirtschaftsgüter');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6002001, 27, 1, 0, 'AfA auf immaterielle Wirtschaftsgüter');
    EXECUTE PROCEDURE FELD('ANLAGE1', 6002101, 28, 1, 0, 'AfA auf bewegliche Wirtschaftsgüter');

    EXECUTE PROCEDURE FELD('ANLAGE2', 6002201, 31, 1, 0, 'Sonderabschreibungen nach § 7g EStG');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6003102, 32, 1, 9, 'Herabsetzungsbeträge nach § 7g Abs. 2 EStG');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6002301, 33, 1, 0, 'Geringwertige Wirtschaftsgüter (§ 6 Abs. 2 EStG)');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6003302, 34, 1, 0, 'Auflösung der Sammelposten (§ 6 Abs. 2a EStG)');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6002401, 35, 1, 0, 'Restbuchwert ausgeschiedener Anlagegüter');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6003201, 36, 1, 4, 'Miete und Pacht für Geschäftsräume und Grundstücke');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6003703, 37, 1, 9, 'Aufwendungen für doppelte Haushaltsführung');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6003301, 38, 1, 4, 'Sonstige Aufwendungen für Grundstücke (ohne Schuldzinsen und AfA)');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6003901, 39, 1, 4, 'Aufwendungen für Telekommunikation');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004004, 39, 2, 4, 'Übernachtungs- und Reisenebenkosten');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004003, 40, 1, 4, 'Fortbildungskosten (ohne Reisekosten)');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004801, 41, 1, 4, 'Rechts- und Steuerberatung, Buchführung');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004304, 41, 2, 4, 'Miete und Leasing beweglicher Wirtschaftsgüter (ohne Kfz)');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004402, 41, 3, 4, 'Beiträge, Gebühren, Abgaben und Versicherungen (ohne Gebäude und Kfz)');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004501, 41, 4, 4, 'Werbekosten');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004202, 42, 1, 4, 'Schuldzinsen für die Anschaffung oder Herstellung von Anlagevermögen');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004303, 43, 1, 4, 'Übrige Schuldzinsen');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005001, 44, 1, 4, 'Gezahlte Vorsteuerbeträge');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005101, 45, 1, 4, 'An das Finanzamt gezahlte oder verrechnete Umsatzsteuer');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005201, 46, 1, 0, 'Rücklagen, stille Reserven und Ausgleichsposten');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004901, 47, 1, 4, 'Übrige unbeschränkt abziehbare Betriebsausgaben');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004001, 48, 1, 4, 'Geschenke, nicht abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004002, 48, 2, 4, 'Geschenke, abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004101, 49, 1, 4, 'Bewirtungsaufwendungen, nicht abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004102, 49, 2, 4, 'Bewirtungsaufwendungen, abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005002, 50, 1, 4, 'Verpflegungsmehraufwendungen');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005102, 51, 1, 9, 'Häusliches Arbeitszimmer, nicht abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6003101, 51, 2, 4, 'Häusliches Arbeitszimmer, abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004301, 52, 1, 9, 'Sonstige beschränkt abziehbare Betriebsausgaben, nicht abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6004302, 52, 2, 9, 'Sonstige beschränkt abziehbare Betriebsausgaben, abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005302, 53, 1, 4, 'Gewerbesteuer, nicht abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005303, 53, 2, 4, 'Gewerbesteuer, abziehbar');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005801, 54, 1, 4, 'Kfz-Leasingkosten');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005903, 54, 2, 4, 'Kfz-Steuern, Kfz-Versicherungen und Maut');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6006003, 54, 3, 4, 'Sonstige tatsächliche Fahrtkosten (ohne AfA und Zinsen)');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6006103, 54, 4, 4, 'Fahrtkosten für Fahrzeuge außerhalb des Betriebsvermögens');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6002701, 55, 1, 4, 'Kfz-Kosten für Wege zwischen Wohnung und Betriebsstätte');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6003702, 56, 1, 9, 'Mindestens abziehbare Kosten dieser Wege (Entfernungspauschale)');
    EXECUTE PROCEDURE FELD('ANLAGE2', 6005301, 57, 1, 0, 'Summe der Betriebsausgaben');

    EXECUTE PROCEDURE FELD('ANLAGE3', 6005501, 71, 1, 0, 'Summe der Betriebseinnahmen (Übertrag)');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6005601, 72, 1, 0, 'Abzüglich Summe der Betriebsausgaben (Übertrag)');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006202, 73, 1, 9, 'Hinzurechnung der Investitionsabzugsbeträge (§ 7g Abs. 2 EStG)');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006401, 74, 1, 9, 'Gewinnzuschlag nach § 6b Abs. 7 und 10 EStG');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6004804, 75, 1, 9, 'Abzüglich Investitionsabzugsbeträge (§ 7g Abs. 1 EStG)');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006702, 76, 1, 9, 'Hinzurechnungen und Abrechnungen beim Wechsel der Gewinnermittlungsart');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006703, 77, 1, 9, 'Ergebnisanteile aus Beteiligungen an Personengesellschaften');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006801, 78, 1, 0, 'Korrigierter Gewinn oder Verlust');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006902, 79, 1, 9, 'Beträge nach Teileinkünfteverfahren oder § 8b KStG, Gesamtbetrag');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006903, 79, 2, 9, 'Beträge nach Teileinkünfteverfahren oder § 8b KStG, Korrekturbetrag');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6007002, 80, 1, 0, 'Steuerpflichtiger Gewinn oder Verlust vor § 4 Abs. 4a EStG');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6007102, 81, 1, 0, 'Hinzurechnungsbetrag nach § 4 Abs. 4a EStG');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6007202, 82, 1, 0, 'Steuerpflichtiger Gewinn oder Verlust');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6005901, 83, 1, 9, 'Rücklagen nach § 6c EStG und R 6.6 EStR, Bildung');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6005902, 83, 2, 9, 'Rücklagen nach § 6c EStG und R 6.6 EStR, Auflösung');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006901, 84, 1, 9, 'Übertragung stiller Reserven nach § 6c EStG und R 6.6 EStR');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6005401, 85, 1, 9, 'Ausgleichsposten nach § 4g EStG, Bildung');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6005402, 85, 2, 9, 'Ausgleichsposten nach § 4g EStG, Auflösung');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006301, 86, 1, 0, 'Gesamtsumme der Bildung und Übertragung');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006302, 86, 2, 0, 'Gesamtsumme der Auflösung');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006601, 87, 1, 9, 'Entnahmen mit Sach-, Leistungs- und Nutzungsentnahmen');
    EXECUTE PROCEDURE FELD('ANLAGE3', 6006701, 88, 1, 9, 'Einlagen mit Sach-, Leistungs- und Nutzungseinlagen');

    EXECUTE PROCEDURE FELD('SZE', 6012403,  4, 1, 0, 'Gewinn oder Verlust (Übertrag aus der Anlage EÜR)');
    EXECUTE PROCEDURE FELD('SZE', 6012502,  5, 1, 9, 'Zuzüglich steuerfreier Gewinne');
    EXECUTE PROCEDURE FELD('SZE', 6012602,  6, 1, 9, 'Gewinn- oder Verlustanteile aus Mitunternehmerschaften');
    EXECUTE PROCEDURE FELD('SZE', 6012702,  7, 1, 9, 'Gewinn oder Verlust aus Veräußerung oder Aufgabe');
    EXECUTE PROCEDURE FELD('SZE', 6012802,  8, 1, 0, 'Maßgeblicher Gewinn für § 4 Abs. 4a EStG');
    EXECUTE PROCEDURE FELD('SZE', 6012501,  9, 1, 0, 'Entnahmen (Übertrag aus der Anlage EÜR)');
    EXECUTE PROCEDURE FELD('SZE', 6012201, 10, 1, 0, 'Gewinn');
    EXECUTE PROCEDURE FELD('SZE', 6012301, 11, 1, 0, 'Einlagen (Übertrag aus der Anlage EÜR)');
    EXECUTE PROCEDURE FELD('SZE', 6012601, 12, 1, 0, 'Über- oder Unterentnahme des Jahres ohne Verluste');
    EXECUTE PROCEDURE FELD('SZE', 6012901, 13, 1, 0, 'Überentnahme des laufenden Wirtschaftsjahres');
    EXECUTE PROCEDURE FELD('SZE', 6013001, 14, 1, 9, 'Überentnahme der vorangegangenen Wirtschaftsjahre');
    EXECUTE PROCEDURE FELD('SZE', 6013502, 15, 1, 0, 'Unterentnahme des laufenden Wirtschaftsjahres');
    EXECUTE PROCEDURE FELD('SZE', 6013602, 16, 1, 9, 'Unterentnahme der vorangegangenen Wirtschaftsjahre');
    EXECUTE PROCEDURE FELD('SZE', 6013702, 17, 1, 0, 'Verlust des laufenden Wirtschaftsjahres');
    EXECUTE PROCEDURE FELD('SZE', 6013802, 18, 1, 9, 'Verlust der vorangegangenen Wirtschaftsjahre');
    EXECUTE PROCEDURE FELD('SZE', 6013201, 19, 1, 0, 'Verbleibender Betrag');
    EXECUTE PROCEDURE FELD('SZE', 6013202, 19, 2, 0, 'Verbleibender Betrag, soweit positiv');
    EXECUTE PROCEDURE FELD('SZE', 6013301, 20, 1, 0, 'Kumulierte Über- oder Unterentnahme');
    EXECUTE PROCEDURE FELD('SZE', 6013401, 21, 1, 0, 'Davon 6 Prozent');
    EXECUTE PROCEDURE FELD('SZE', 6013501, 22, 1, 9, 'Tatsächlich angefallene Schuldzinsen des Wirtschaftsjahres');
    EXECUTE PROCEDURE FELD('SZE', 6013601, 23, 1, 9, 'Schuldzinsen für Anlagevermögen (§ 4 Abs. 4a Satz 5 EStG)');
    EXECUTE PROCEDURE FELD('SZE', 6013801, 25, 1, 0, 'Höchstbetrag der nicht abziehbaren Schuldzinsen');
    EXECUTE PROCEDURE FELD('SZE', 6013901, 26, 1, 0, 'Nicht abziehbare Schuldzinsen (Übertrag in die Anlage EÜR)');
END^
