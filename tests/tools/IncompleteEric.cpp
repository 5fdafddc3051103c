// An ELSTER library that has only the first of the entry points.

extern "C" int EricBearbeiteVorgang()
{
    return 0;
}
