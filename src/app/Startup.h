// The steps between the start of the process and the main window.
#pragma once

/// Gives the lower layers their ways to the higher ones: `navigator`, and the look-up of tax offices.
void connectLayers();

/// Opens the database of the program folder, and makes the club that the INI file names the club in work.
void openBooks();
