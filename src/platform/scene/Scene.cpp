namespace quelora {}
