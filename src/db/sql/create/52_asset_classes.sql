-- Starting data: the asset classes of each club type, with their usual useful lives. One line is one class:
--
--     KLASSE(club type, number, name, years [, percent a year [, method]])
--
-- Club type 0 stands for all types. 0 years is an asset that does not wear out. Unless given, the rate follows from
-- the years and the method is 1, linear: the declining balance is not allowed for purchases after 2010.
-- The number decides the row of the asset register. 200 to 219 stay unused: the update of old data deletes them.

EXECUTE BLOCK AS
    DECLARE PROCEDURE KLASSE (
        CLUB_TYPE INTEGER, NR INTEGER, NAME VARCHAR(50), YEARS INTEGER, RATE INTEGER = NULL, METHOD INTEGER = 1)
    AS BEGIN
        INSERT INTO INVENTAR_KONTO_PLAN (
            ID, VEREIN_TYPE_ID, INVENTAR_NR, BEZEICHNUNG, JAHRE, ART, AFA, INVENTAR_GROUP_ID)
        SELECT ID * 10000 + :NR, ID, :NR, :NAME, :YEARS, :METHOD,
               COALESCE(:RATE, ROUND(100.000 / NULLIF(:YEARS, 0), 2), 0),
               CASE WHEN :NR < 110 THEN 1 WHEN :NR < 120 THEN 2 WHEN :NR < 130 THEN 3 WHEN :NR < 150 THEN 4
                    WHEN :NR < 190 THEN 5 WHEN :NR < 200 THEN 6 WHEN :NR < 900 THEN 7 WHEN :NR < 1000 THEN 8
                    WHEN :NR < 5000 THEN 9 ELSE 10 END
        FROM VEREIN_TYPE WHERE :CLUB_TYPE IN (0, ID);
    END
BEGIN
    -- Intangibles (100-104) and rights in land (105-109)
    EXECUTE PROCEDURE KLASSE(0,  100, 'Software',                                  3);
    EXECUTE PROCEDURE KLASSE(0,  101, 'Internetauftritt',                          3);
    EXECUTE PROCEDURE KLASSE(0,  102, 'Lizenzen und Nutzungsrechte',               5);
    EXECUTE PROCEDURE KLASSE(0,  105, 'Erbbaurechte',                             50);
    EXECUTE PROCEDURE KLASSE(0,  106, 'Andere Rechte an Grundstücken',             0);

    -- Shares in companies (110-115), other financial assets (116-119) and land (120-127)
    EXECUTE PROCEDURE KLASSE(0,  110, 'Beteiligungen',                             0);
    EXECUTE PROCEDURE KLASSE(0,  111, 'Genossenschaftsanteile',                    0);
    EXECUTE PROCEDURE KLASSE(0,  116, 'Wertpapiere',                               0);
    EXECUTE PROCEDURE KLASSE(0,  117, 'Langfristig gewährte Darlehen',             0);
    EXECUTE PROCEDURE KLASSE(0,  120, 'Bebaute Grundstücke (Bodenanteil)',         0);
    EXECUTE PROCEDURE KLASSE(0,  121, 'Unbebaute Grundstücke',                     0);

    -- Buildings (130-139). The asset register takes 128, 129 and 140-149 as a study at home, which no club has.
    EXECUTE PROCEDURE KLASSE(0,  130, 'Vereinsgebäude',                           50);
    EXECUTE PROCEDURE KLASSE(0,  131, 'Vereinsgebäude, fertig vor 1925',          40);
    EXECUTE PROCEDURE KLASSE(0,  132, 'Betriebsgebäude, Bauantrag ab April 1985', 33, 3);
    EXECUTE PROCEDURE KLASSE(0,  133, 'Garagen',                                  20);
    EXECUTE PROCEDURE KLASSE(0,  134, 'Schuppen und Gerätehäuser',                16);
    EXECUTE PROCEDURE KLASSE(0,  135, 'Hallen in Leichtbauweise',                 14);

    -- Grounds and installations
    EXECUTE PROCEDURE KLASSE(0,  150, 'Befestigte Wege und Parkplätze',           19);
    EXECUTE PROCEDURE KLASSE(0,  151, 'Zäune aus Metall',                         17);
    EXECUTE PROCEDURE KLASSE(0,  152, 'Zäune aus Holz',                            5);
    EXECUTE PROCEDURE KLASSE(0,  153, 'Grünanlagen',                              15);
    EXECUTE PROCEDURE KLASSE(0,  154, 'Außenbeleuchtung',                         19);
    EXECUTE PROCEDURE KLASSE(0,  155, 'Schaukästen',                               9);
    EXECUTE PROCEDURE KLASSE(0,  190, 'Photovoltaikanlagen',                      20);
    EXECUTE PROCEDURE KLASSE(0,  191, 'Alarmanlagen',                             11);
    EXECUTE PROCEDURE KLASSE(0,  192, 'Stromerzeuger',                            19);

    -- Equipment
    EXECUTE PROCEDURE KLASSE(0,  300, 'Pflegemaschinen',                          10);
    EXECUTE PROCEDURE KLASSE(0,  301, 'Rasenmäher',                                9);
    EXECUTE PROCEDURE KLASSE(0,  302, 'Reinigungsgeräte',                          7);
    EXECUTE PROCEDURE KLASSE(0,  800, 'Festzelte',                                 8);
    EXECUTE PROCEDURE KLASSE(0,  801, 'Verkaufsstände',                            8);
    EXECUTE PROCEDURE KLASSE(0,  802, 'Beschallungsanlagen',                       9);
    EXECUTE PROCEDURE KLASSE(0,  803, 'Foto-, Video- und Projektionsgeräte',       7);
    EXECUTE PROCEDURE KLASSE(0,  804, 'Vereinsfahnen',                            20);

    -- Furnishings, office equipment (920-929) and vehicles (940-949)
    EXECUTE PROCEDURE KLASSE(0,  900, 'Einrichtung des Vereinsheims',             10);
    EXECUTE PROCEDURE KLASSE(0,  901, 'Theken und Schankanlagen',                 10);
    EXECUTE PROCEDURE KLASSE(0,  902, 'Kühlgeräte',                                8);
    EXECUTE PROCEDURE KLASSE(0,  903, 'Geschirrspülmaschinen',                     7);
    EXECUTE PROCEDURE KLASSE(0,  904, 'Registrierkassen',                          6);
    EXECUTE PROCEDURE KLASSE(0,  920, 'Büromöbel',                                13);
    EXECUTE PROCEDURE KLASSE(0,  921, 'Computer, Drucker und Bildschirme',         3);
    EXECUTE PROCEDURE KLASSE(0,  922, 'Kopiergeräte',                              7);
    EXECUTE PROCEDURE KLASSE(0,  923, 'Telefonanlagen',                           10);
    EXECUTE PROCEDURE KLASSE(0,  924, 'Tresore',                                  23);
    EXECUTE PROCEDURE KLASSE(0,  925, 'Sonstige Büroausstattung',                  8);
    EXECUTE PROCEDURE KLASSE(0,  940, 'Personenwagen und Kleinbusse',              6);
    EXECUTE PROCEDURE KLASSE(0,  941, 'Lastwagen',                                 9);
    EXECUTE PROCEDURE KLASSE(0,  942, 'Anhänger',                                 11);
    EXECUTE PROCEDURE KLASSE(0,  943, 'Traktoren',                                12);

    -- Low-value assets are written off whole in the year of purchase (§ 6 Abs. 2 EStG). The linear method would go
    -- by months, so the amount is entered by hand; the EÜR knows them by their rate of 100.
    EXECUTE PROCEDURE KLASSE(0, 1000, 'Sonstige Wirtschaftsgüter',                10);
    EXECUTE PROCEDURE KLASSE(0, 4000, 'Geringwertige Wirtschaftsgüter bis 410 €',  1, 100, 3);

    -- One pool a year for assets above 150 and up to 1,000 euros (§ 6 Abs. 2a EStG)
    EXECUTE PROCEDURE KLASSE(0, 5008, 'Sammelposten 2008',                         5);
    EXECUTE PROCEDURE KLASSE(0, 5009, 'Sammelposten 2009',                         5);
    EXECUTE PROCEDURE KLASSE(0, 5010, 'Sammelposten 2010',                         5);
    EXECUTE PROCEDURE KLASSE(0, 5011, 'Sammelposten 2011',                         5);
    EXECUTE PROCEDURE KLASSE(0, 5012, 'Sammelposten 2012',                         5);
    EXECUTE PROCEDURE KLASSE(0, 5013, 'Sammelposten 2013',                         5);

    -- Sportverein
    EXECUTE PROCEDURE KLASSE(1,  136, 'Sport- und Tennishallen',                  20);
    EXECUTE PROCEDURE KLASSE(1,  160, 'Rasenplätze',                              10);
    EXECUTE PROCEDURE KLASSE(1,  161, 'Kunstrasenplätze',                         13);
    EXECUTE PROCEDURE KLASSE(1,  162, 'Tennisplätze und Laufbahnen',              10);
    EXECUTE PROCEDURE KLASSE(1,  163, 'Flutlichtanlagen',                         19);
    EXECUTE PROCEDURE KLASSE(1,  164, 'Ballfangzäune und Banden',                 10);
    EXECUTE PROCEDURE KLASSE(1,  193, 'Beregnungsanlagen',                        12);
    EXECUTE PROCEDURE KLASSE(1,  220, 'Sportgeräte',                               5);
    EXECUTE PROCEDURE KLASSE(1,  221, 'Tore, Netze und Matten',                    5);
    EXECUTE PROCEDURE KLASSE(1,  222, 'Zeitmessung und Anzeigetafeln',             8);

    -- Musikverein
    EXECUTE PROCEDURE KLASSE(2,  220, 'Blechblasinstrumente',                     10);
    EXECUTE PROCEDURE KLASSE(2,  221, 'Holzblasinstrumente',                      10);
    EXECUTE PROCEDURE KLASSE(2,  222, 'Schlaginstrumente',                        10);
    EXECUTE PROCEDURE KLASSE(2,  223, 'Streich- und Zupfinstrumente',             12);
    EXECUTE PROCEDURE KLASSE(2,  224, 'Tasteninstrumente',                        15);
    EXECUTE PROCEDURE KLASSE(2,  230, 'Uniformen und Trachten',                    5);
    EXECUTE PROCEDURE KLASSE(2,  231, 'Notenschränke und Pulte',                  13);

    -- Obst- und Gartenbauverein
    EXECUTE PROCEDURE KLASSE(3,  122, 'Lehrgarten und Streuobstwiesen',            0);
    EXECUTE PROCEDURE KLASSE(3,  160, 'Obstanlagen',                              15);
    EXECUTE PROCEDURE KLASSE(3,  161, 'Gewächshäuser',                            15);
    EXECUTE PROCEDURE KLASSE(3,  193, 'Bewässerungsanlagen',                      12);
    EXECUTE PROCEDURE KLASSE(3,  220, 'Obstpressen und Mühlen',                   12);
    EXECUTE PROCEDURE KLASSE(3,  221, 'Abfüllanlagen',                            10);
    EXECUTE PROCEDURE KLASSE(3,  222, 'Häcksler und Motorgeräte',                  6);

    -- Handels- und Gewerbeverein
    EXECUTE PROCEDURE KLASSE(4,  160, 'Werbetafeln und Leuchtreklame',             9);
    EXECUTE PROCEDURE KLASSE(4,  220, 'Messestände',                               6);
    EXECUTE PROCEDURE KLASSE(4,  221, 'Markthütten',                               8);
    EXECUTE PROCEDURE KLASSE(4,  222, 'Weihnachtsbeleuchtung',                     8);
    EXECUTE PROCEDURE KLASSE(4,  223, 'Stromverteiler für Märkte',                10);

    -- Gesangverein
    EXECUTE PROCEDURE KLASSE(5,  220, 'Klaviere und Flügel',                      15);
    EXECUTE PROCEDURE KLASSE(5,  221, 'Elektronische Tasteninstrumente',           5);
    EXECUTE PROCEDURE KLASSE(5,  222, 'Chorpodeste',                              10);
    EXECUTE PROCEDURE KLASSE(5,  230, 'Chorkleidung',                              5);
    EXECUTE PROCEDURE KLASSE(5,  231, 'Notenschränke und Pulte',                  13);

    -- Narrenzunft
    EXECUTE PROCEDURE KLASSE(6,  220, 'Häs und Kostüme',                           5);
    EXECUTE PROCEDURE KLASSE(6,  221, 'Holzmasken',                               15);
    EXECUTE PROCEDURE KLASSE(6,  222, 'Umzugswagen (Aufbauten)',                   5);
    EXECUTE PROCEDURE KLASSE(6,  223, 'Bühnen und Kulissen',                      10);
    EXECUTE PROCEDURE KLASSE(6,  224, 'Instrumente der Zunftkapelle',             10);

    -- Krankenpflegeverein
    EXECUTE PROCEDURE KLASSE(7,  220, 'Pflegebetten',                             10);
    EXECUTE PROCEDURE KLASSE(7,  221, 'Rollstühle und Gehhilfen',                  5);
    EXECUTE PROCEDURE KLASSE(7,  222, 'Hebegeräte',                                8);
    EXECUTE PROCEDURE KLASSE(7,  223, 'Medizinische Geräte',                       8);
    EXECUTE PROCEDURE KLASSE(7,  224, 'Hausnotrufgeräte',                          5);

    -- Kultureller Verein
    EXECUTE PROCEDURE KLASSE(8,  220, 'Bühnen und Podeste',                       10);
    EXECUTE PROCEDURE KLASSE(8,  221, 'Lichttechnik',                              7);
    EXECUTE PROCEDURE KLASSE(8,  222, 'Kostüme und Kulissen',                      5);
    EXECUTE PROCEDURE KLASSE(8,  223, 'Vitrinen und Stellwände',                   9);
    EXECUTE PROCEDURE KLASSE(8,  224, 'Kunstwerke und Sammlungen',                 0);

    -- Kreis- oder Landesverband
    EXECUTE PROCEDURE KLASSE(9,  136, 'Schulungsgebäude',                         50);
    EXECUTE PROCEDURE KLASSE(9,  220, 'Einrichtung der Schulungsräume',           10);
    EXECUTE PROCEDURE KLASSE(9,  221, 'Lehr- und Übungsgeräte',                    5);
    EXECUTE PROCEDURE KLASSE(9,  222, 'Ausstattung für Wettbewerbe',               8);
    EXECUTE PROCEDURE KLASSE(9,  223, 'Messestände',                               6);
END^
