TITLE = {
    title = "Veldra Rising: Tome II",
    copyright = "(c) Quillon Games",
    version = "1.0",
}
